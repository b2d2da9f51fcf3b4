// The moves a node tries, best first: against a line to complete only its
// block, against an open four its blocks and our own fours, else every
// empty cell near the stones, ordered by what a stone there makes for both
// sides and by the history of cut-offs. The table's move comes first, before
// the others are generated: when it cuts off, they never are.
#pragma once

#include <cstdint>

#include "search/SearchBoard.h"
#include "search/SearchParameters.h"

namespace gridmoor {

struct TScoredMove {
    int32_t Cell;
    int32_t Score;
};

// The moves into moves, best first; at most width of them (with skip) when
// width > 0 and the position is quiet. history: the side to move's, by cell.
// skip: a cell left out (the table's move, tried already), or -1.
int32_t GenerateMoves(const TSearchBoard& board, const TSearchParameters& params,
                      const int32_t* history, int32_t skip, int32_t width, TScoredMove* moves);

// The width of a quiet node below the root at depth.
int32_t BranchWidthAt(const TSearchParameters& params, int32_t depth);

// A node's moves one at a time: the table's move where it is one of them,
// then the generated ones (width as for GenerateMoves).
class TMovePicker {
public:
    TMovePicker(const TSearchBoard& board, const TSearchParameters& params, const int32_t* history,
                int32_t ttMove, int32_t width, TScoredMove* moves)
        : board_(board),
          params_(params),
          history_(history),
          ttMove_(ttMove),
          width_(width),
          moves_(moves) {}

    // The next move, or -1 when there is none left.
    int32_t Next();

private:
    bool IsCandidate(int32_t cell) const;

    const TSearchBoard& board_;
    const TSearchParameters& params_;
    const int32_t* history_;
    int32_t ttMove_;
    int32_t width_;
    TScoredMove* moves_;
    int32_t stage_ = 0;  // 0 the table's move, 1 generate, 2 the generated moves
    int32_t count_ = 0;
    int32_t next_ = 0;
    bool triedTableMove_ = false;
};

}  // namespace gridmoor
