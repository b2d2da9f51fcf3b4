// The moves a node tries, best first: against a line to complete only its
// block, against an open four its blocks and our own fours, else every
// empty cell near the stones, ordered by what a stone there makes for both
// sides and by the history of cut-offs, the table's move first.
#pragma once

#include <cstdint>

#include "search/SearchBoard.h"
#include "search/SearchParameters.h"

namespace gridmoor {

struct TScoredMove {
    int32_t Cell;
    int32_t Score;
};

// The moves into moves, best first; at most BranchWidth of them when
// limitWidth and the position is quiet. history: the side to move's, by cell.
int32_t GenerateMoves(const TSearchBoard& board, const TSearchParameters& params,
                      const int32_t* history, int32_t ttMove, bool limitWidth, TScoredMove* moves);

}  // namespace gridmoor
