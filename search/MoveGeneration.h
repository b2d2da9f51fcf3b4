// The moves a node tries, best first: against a line to complete only its
// block, against an open four its blocks and our own fours, against a cell
// of a four-three or two threes that cell, the stops of its lines and our
// own fours (and threes, where none is a four-three), else every empty cell
// near the stones, ordered by what a stone there makes for both sides and by
// the history of cut-offs. The table's move comes first, before the others
// are generated: when it cuts off, they never are.
#pragma once

#include <cstdint>

#include "search/LinePattern.h"
#include "search/SearchBoard.h"
#include "search/SearchParameters.h"

namespace gridmoor {

struct TScoredMove {
    int32_t Cell;
    int32_t Score;
};

// The cells that answer the other side's cells of a four-three or of two
// threes: each such cell and the stops of the lines it makes; Count -1 where
// there are too many to keep (no limit then).
struct TCombinationAnswers {
    static constexpr int32_t Capacity = 96;
    bool Found = false;
    int32_t Count = 0;
    int16_t Cells[Capacity];
};

// What the other side threatens at a node, as far as the moves answer it.
struct TNodeThreats {
    bool MustBlock;   // the other side has a line to complete
    bool Threatened;  // it has an open four to make
    bool Combined;    // it has a cell of a four-three or two threes to play
    bool FourThree;   // one of them a four-three, which a three of ours does not outrun
};

// The moves into moves, best first; at most width of them (with skip) when
// width > 0 and the position is quiet. history: the side to move's, by cell.
// skip: a cell left out (the table's move, tried already), or -1. stops:
// where the lines' stops are cached, or null.
int32_t GenerateMoves(const TSearchBoard& board, const TSearchParameters& params,
                      const int32_t* history, int32_t skip, int32_t width, TScoredMove* moves,
                      TStopTable* stops = nullptr);

// The width of a quiet node below the root at depth.
int32_t BranchWidthAt(const TSearchParameters& params, int32_t depth);

// A node's moves one at a time: the table's move where it is one of them,
// then the generated ones (width as for GenerateMoves).
class TMovePicker {
public:
    TMovePicker(const TSearchBoard& board, const TSearchParameters& params, const int32_t* history,
                int32_t ttMove, int32_t width, TScoredMove* moves, TStopTable& stops)
        : board_(board),
          params_(params),
          history_(history),
          ttMove_(ttMove),
          width_(width),
          moves_(moves),
          stops_(stops) {}

    // The next move, or -1 when there is none left.
    int32_t Next();

private:
    bool IsCandidate(int32_t cell);
    TNodeThreats Threats();

    const TSearchBoard& board_;
    const TSearchParameters& params_;
    const int32_t* history_;
    int32_t ttMove_;
    int32_t width_;
    TScoredMove* moves_;
    TStopTable& stops_;
    TCombinationAnswers answers_;
    int32_t stage_ = 0;  // 0 the table's move, 1 generate, 2 the generated moves
    int32_t count_ = 0;
    int32_t next_ = 0;
    bool triedTableMove_ = false;
};

}  // namespace gridmoor
