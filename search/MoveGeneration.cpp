/*
 * Scores the empty cells near the stones and hands them out as moves, one at a time. ThreatsOf
 * reads what the other side is about to do, Answers drops the cells that do not meet it, and
 * GenerateMoves scores and sorts the rest; TMovePicker puts that off until the table's move has
 * been handed out. The picker reads the board until its list is made, so a move tried must be
 * taken back before Next is called again.
 */
#include "search/MoveGeneration.h"

#include <algorithm>

namespace gridmoor {

namespace {

int32_t ScoreCell(const TSearchBoard& board, const TSearchParameters& params,
                  const int32_t* history, int32_t cell, int32_t me) {
    const int32_t opp = 1 - me;
    int32_t score =
        params.AttackBonus[board.Level(cell, me)] + params.DefenceBonus[board.Level(cell, opp)];
    for (int32_t d = 0; d < 4; ++d)
        score += params.OwnLineOrder * params.LineValue[board.Class(cell, d, me)] +
                 params.OtherLineOrder * params.LineValue[board.Class(cell, d, opp)];
    // The division drops the remainder: with a divisor of 32, a history of 70 adds 2 and one of 31
    // adds nothing.
    return score + history[cell] / params.HistoryDivisor;
}

// Whether a cell answers the other side's open four: one of its blocks, or
// a four of our own, which must be answered first.
bool AnswersFour(const TSearchBoard& board, int32_t cell, int32_t me) {
    if (board.Level(cell, me) >= clFour) return true;
    for (int32_t d = 0; d < 4; ++d)
        if (board.Class(cell, d, 1 - me) >= lcBlock4) return true;
    return false;
}

struct TThreats {
    bool MustBlock;   // the other side has a line to complete
    bool Threatened;  // it has an open four
};

TThreats ThreatsOf(const TSearchBoard& board) {
    const int32_t opp = 1 - board.SideToMove();
    const bool mustBlock = board.Fives(opp).Size() > 0;
    // A line to complete outranks an open four, so at most one of the two flags is set.
    return {mustBlock, !mustBlock && board.CountAtLeast(opp, clFlex4) > 0};
}

bool Answers(const TSearchBoard& board, TThreats threats, int32_t cell) {
    const int32_t me = board.SideToMove();
    if (threats.MustBlock) return board.Level(cell, 1 - me) == clWin;
    return !threats.Threatened || AnswersFour(board, cell, me);
}

}  // namespace

int32_t GenerateMoves(const TSearchBoard& board, const TSearchParameters& params,
                      const int32_t* history, int32_t skip, int32_t width, TScoredMove* moves) {
    const int32_t me = board.SideToMove();
    const TThreats threats = ThreatsOf(board);
    int32_t count = 0;
    const auto area = board.Area();
    for (int32_t r = area.Top; r <= area.Bottom; ++r)
        for (int32_t c = area.Left; c <= area.Right; ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!board.IsEmpty(cell) || !board.Near(cell) || cell == skip) continue;
            if (!Answers(board, threats, cell)) continue;
            moves[count++] = {cell, ScoreCell(board, params, history, cell, me)};
        }
    auto better = [](const TScoredMove& a, const TScoredMove& b) { return a.Score > b.Score; };
    // The move in skip takes one place of the width: a width of 12 leaves 11 to generate. The cut
    // comes after scoring, so moves needs room for every candidate, not just width.
    const int32_t generated = width - (skip >= 0 ? 1 : 0);
    if (width > 0 && !threats.MustBlock && !threats.Threatened && count > generated) {
        std::partial_sort(moves, moves + generated, moves + count, better);
        return generated;
    }
    std::sort(moves, moves + count, better);
    return count;
}

// With BranchWidth 10, WidthPerPly 2 and WidthDepth 4, a depth of 7 gives 10 + 2 * 3 = 16.
int32_t BranchWidthAt(const TSearchParameters& params, int32_t depth) {
    return params.BranchWidth + params.WidthPerPly * std::max(depth - params.WidthDepth, 0);
}

bool TMovePicker::IsCandidate(int32_t cell) const {
    // The range is checked before the board is read, so -1 or a cell from another position is
    // turned down.
    return cell >= 0 && cell < TSearchBoard::CellCount && board_.IsEmpty(cell) &&
           board_.Near(cell) && Answers(board_, ThreatsOf(board_), cell);
}

int32_t TMovePicker::Next() {
    if (stage_ == 0) {
        stage_ = 1;
        if (IsCandidate(ttMove_)) {
            triedTableMove_ = true;
            return ttMove_;
        }
    }
    if (stage_ == 1) {
        stage_ = 2;
        // A table move that was turned down is not skipped, so the list keeps its full width.
        count_ = GenerateMoves(board_, params_, history_, triedTableMove_ ? ttMove_ : -1, width_,
                               moves_);
    }
    return next_ < count_ ? moves_[next_++].Cell : -1;
}

}  // namespace gridmoor
