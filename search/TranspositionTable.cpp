/*
 * Sizes, empties and fills a table in which the key's low bits pick the slot and its high half
 * tells whether the entry belongs to the position.
 */
#include "search/TranspositionTable.h"

#include <algorithm>
#include <cassert>
#include <new>

namespace gridmoor {

void TTranspositionTable::Resize(int64_t bytes) {
    // Doubling keeps the count a power of two, which the mask needs. At 12 bytes an entry, 32 MiB
    // gives 2097152 entries.
    int64_t count = MinEntries;
    while (count * 2 * static_cast<int64_t>(sizeof(TTableEntry)) <= bytes) count *= 2;
    entries_.reset();  // the old table goes first: both never count at once
    entries_.reset(
        static_cast<TTableEntry*>(std::calloc(static_cast<size_t>(count), sizeof(TTableEntry))));
    if (!entries_) throw std::bad_alloc();
    count_ = static_cast<uint64_t>(count);
    mask_ = count_ - 1;
}

void TTranspositionTable::Clear() {
    std::fill(entries_.get(), entries_.get() + count_, TTableEntry{});
}

void TTranspositionTable::Store(uint64_t key, int32_t score, int32_t move, int32_t depth,
                                TBound bound) {
    assert(entries_ && score >= INT16_MIN && score <= INT16_MAX);
    TTableEntry& e = entries_[key & mask_];
    const auto lock = static_cast<uint32_t>(key >> 32);
    // Exact results, other positions and entries of earlier searches are not held back by depth.
    if (e.Bound != bdNone && e.Lock == lock && e.Age == age_ && e.Depth > depth && bound != bdExact)
        return;  // keep the deeper result of this search
    if (move < 0 && e.Lock == lock) move = e.Move;
    e = TTableEntry{lock,
                    static_cast<int16_t>(score),
                    static_cast<int16_t>(move),
                    static_cast<int8_t>(depth),
                    bound,
                    age_};
}

}  // namespace gridmoor
