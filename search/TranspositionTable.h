// A fixed-size table of searched positions, keyed by the board's Zobrist key:
// one entry a slot, replaced by the newer or deeper search.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace gridmoor {

enum TBound : uint8_t { bdNone, bdUpper, bdLower, bdExact };

struct TTableEntry {
    uint32_t Lock = 0;  // the key's high half
    int16_t Score = 0;
    int16_t Move = -1;  // a board cell, or -1
    int8_t Depth = 0;
    uint8_t Bound = bdNone;
    uint8_t Age = 0;
};

class TTranspositionTable {
public:
    // At most bytes, a power of two of entries, at least MinEntries.
    void Resize(int64_t bytes);
    void Clear();
    void NewSearch() { ++age_; }
    int64_t Bytes() const { return static_cast<int64_t>(count_ * sizeof(TTableEntry)); }

    // The entry of key, or nullptr.
    const TTableEntry* Probe(uint64_t key) {
        ++probes_;
        const TTableEntry& e = entries_[key & mask_];
        if (e.Bound == bdNone || e.Lock != static_cast<uint32_t>(key >> 32)) return nullptr;
        ++hits_;
        return &e;
    }
    // Probes and hits since the table was made, for the benchmarks.
    int64_t Probes() const { return probes_; }
    int64_t Hits() const { return hits_; }
    void Store(uint64_t key, int32_t score, int32_t move, int32_t depth, TBound bound);

    static constexpr int64_t MinEntries = 1024;

private:
    struct TFree {
        void operator()(TTableEntry* p) const { std::free(p); }
    };
    // Zeroed pages from the system: a large table costs nothing until used.
    std::unique_ptr<TTableEntry[], TFree> entries_;
    uint64_t count_ = 0;
    uint64_t mask_ = 0;
    uint8_t age_ = 0;
    int64_t probes_ = 0;
    int64_t hits_ = 0;
};

}  // namespace gridmoor
