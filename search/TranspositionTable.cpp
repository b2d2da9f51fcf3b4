/*
 * Packs a search result into one 64-bit word and keeps it in the slot picked by the key's low
 * bits. Resize comes first, since Probe and Store index the slots directly. Store writes the
 * packed word and that word xored with the key; Probe xors the two back together and accepts the
 * entry only when its own key comes out. The age is packed too, but only Store reads it, to decide
 * what to keep.
 */
#include "search/TranspositionTable.h"

#include <cassert>
#include <new>

namespace gridmoor {

namespace {

// The data word: score 16 bits, move 16, depth 8, bound 2, age 6.
uint64_t Pack(int32_t score, int32_t move, int32_t depth, TBound bound, uint8_t age) {
    // Casting to the field's unsigned width stops a negative value's sign bits from flooding the
    // higher fields: move -1 is stored as 0xffff, and Unpack's int16_t cast restores it.
    return static_cast<uint64_t>(static_cast<uint16_t>(score)) |
           static_cast<uint64_t>(static_cast<uint16_t>(move)) << 16 |
           static_cast<uint64_t>(static_cast<uint8_t>(depth)) << 32 |
           static_cast<uint64_t>(bound) << 40 | static_cast<uint64_t>(age) << 42;
}

TTableEntry Unpack(uint64_t data) {
    return {static_cast<int16_t>(data & 0xffff), static_cast<int16_t>((data >> 16) & 0xffff),
            static_cast<int8_t>((data >> 32) & 0xff), static_cast<TBound>((data >> 40) & 3)};
}

uint8_t AgeOf(uint64_t data) { return static_cast<uint8_t>(data >> 42); }

}  // namespace

void TTranspositionTable::Resize(int64_t bytes) {
    // With 16-byte slots, 100000 bytes give 4096 entries, as 8192 would need 131072. The power of
    // two lets mask_ select a slot.
    int64_t count = MinEntries;
    while (count * 2 * static_cast<int64_t>(sizeof(TSlot)) <= bytes) count *= 2;
    slots_.reset();  // the old table goes first: both never count at once
    slots_.reset(static_cast<TSlot*>(std::calloc(static_cast<size_t>(count), sizeof(TSlot))));
    if (!slots_) throw std::bad_alloc();
    count_ = static_cast<uint64_t>(count);
    mask_ = count_ - 1;
}

void TTranspositionTable::Clear() {
    for (uint64_t i = 0; i < count_; ++i) {
        slots_[i].Check.store(0, std::memory_order_relaxed);
        slots_[i].Data.store(0, std::memory_order_relaxed);
    }
}

bool TTranspositionTable::Probe(uint64_t key, TTableEntry& entry) const {
    const TSlot& slot = slots_[key & mask_];
    const uint64_t data = slot.Data.load(std::memory_order_relaxed);
    const uint64_t check = slot.Check.load(std::memory_order_relaxed);
    // An empty slot holds two zero words, which would match key 0 without the test of data.
    if ((check ^ data) != key || data == 0) return false;
    entry = Unpack(data);
    return entry.Bound != bdNone;
}

void TTranspositionTable::Store(uint64_t key, int32_t score, int32_t move, int32_t depth,
                                TBound bound) {
    assert(slots_ && score >= INT16_MIN && score <= INT16_MAX);
    assert(depth >= INT8_MIN && depth <= INT8_MAX && move >= -1 && move <= INT16_MAX);
    TSlot& slot = slots_[key & mask_];
    const uint64_t old = slot.Data.load(std::memory_order_relaxed);
    const bool same = (slot.Check.load(std::memory_order_relaxed) ^ old) == key && old != 0;
    if (same) {
        const TTableEntry e = Unpack(old);
        // Within one search, depth 8 survives a bound from depth 6 but yields to an exact score.
        // Another position or an older age is overwritten at any depth.
        if (e.Bound != bdNone && AgeOf(old) == age_ && e.Depth > depth && bound != bdExact)
            return;  // keep the deeper result of this search
        // A result without a move inherits the one already known for this position.
        if (move < 0) move = e.Move;
    }
    const uint64_t data = Pack(score, move, depth, bound, age_);
    slot.Data.store(data, std::memory_order_relaxed);
    slot.Check.store(key ^ data, std::memory_order_relaxed);
}

}  // namespace gridmoor
