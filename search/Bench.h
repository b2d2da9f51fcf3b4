// The search's signature: a fixed list of positions on several shapes, each
// searched from an empty table to a fixed depth. The total node count changes
// exactly when the search's tree changes, so a commit can say whether it did.
#pragma once

#include <cstdint>

#include "search/Searcher.h"

namespace gridmoor {

struct TBenchResult {
    int64_t Nodes = 0;   // over all positions
    int64_t TimeMs = 0;  // wall time of the searches
    int32_t Positions = 0;
};

constexpr int32_t BenchDepth = 5;

// A position given as its shape and its moves as "row,col" pairs in play order.
struct TPositionText {
    int32_t Rows, Cols, Connect;
    const char* Moves;
};
void ParsePosition(const TPositionText& text, TSearchPosition& position);

// Searches every bench position with a fresh table to depth, one thread.
TBenchResult RunBench(int32_t depth = BenchDepth);

}  // namespace gridmoor
