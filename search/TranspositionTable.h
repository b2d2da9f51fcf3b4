// A fixed-size table of searched positions, keyed by the board's Zobrist key,
// shared by every worker of a search: one entry a slot, replaced by the newer
// or deeper search. Entries are two words written and read without locks; a
// torn entry does not match its key and reads as a miss.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace gridmoor {

enum TBound : uint8_t { bdNone, bdUpper, bdLower, bdExact };

struct TTableEntry {
    int32_t Score = 0;
    int32_t Move = -1;  // a board cell, or -1
    int32_t Depth = 0;
    TBound Bound = bdNone;
};

class TTranspositionTable {
public:
    // At most bytes, a power of two of entries, at least MinEntries.
    void Resize(int64_t bytes);
    void Clear();
    void NewSearch() { age_ = static_cast<uint8_t>((age_ + 1) & AgeMask); }
    int64_t Bytes() const { return static_cast<int64_t>(count_ * sizeof(TSlot)); }

    // The entry of key into entry; false when the table holds none.
    bool Probe(uint64_t key, TTableEntry& entry) const;
    void Store(uint64_t key, int32_t score, int32_t move, int32_t depth, TBound bound);

    static constexpr int64_t MinEntries = 1024;

private:
    struct TSlot {
        std::atomic<uint64_t> Check;  // the key xor the data
        std::atomic<uint64_t> Data;
    };
    static constexpr uint8_t AgeMask = 0x3f;
    struct TFree {
        void operator()(TSlot* p) const { std::free(p); }
    };
    // Zeroed pages from the system: a large table costs nothing until used.
    std::unique_ptr<TSlot[], TFree> slots_;
    uint64_t count_ = 0;
    uint64_t mask_ = 0;
    uint8_t age_ = 0;
};

}  // namespace gridmoor
