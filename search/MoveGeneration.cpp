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

}  // namespace

int32_t GenerateMoves(const TSearchBoard& board, const TSearchParameters& params,
                      const int32_t* history, int32_t ttMove, bool limitWidth, TScoredMove* moves) {
    const int32_t me = board.SideToMove();
    const int32_t opp = 1 - me;
    int32_t count = 0;
    const bool mustBlock = board.Fives(opp).Size() > 0;
    const bool threatened = !mustBlock && board.CountAtLeast(opp, clFlex4) > 0;
    const auto area = board.Area();
    for (int32_t r = area.Top; r <= area.Bottom; ++r)
        for (int32_t c = area.Left; c <= area.Right; ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!board.IsEmpty(cell) || !board.Near(cell)) continue;
            if (mustBlock && board.Level(cell, opp) != clWin) continue;
            if (threatened && !AnswersFour(board, cell, me)) continue;
            const int32_t score =
                cell == ttMove ? 1 << 30 : ScoreCell(board, params, history, cell, me);
            moves[count++] = {cell, score};
        }
    std::sort(moves, moves + count,
              [](const TScoredMove& a, const TScoredMove& b) { return a.Score > b.Score; });
    if (limitWidth && !mustBlock && !threatened && count > params.BranchWidth)
        count = params.BranchWidth;
    return count;
}

}  // namespace gridmoor
