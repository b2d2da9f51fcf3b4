#include "search/Evaluation.h"

#include <cassert>

namespace gridmoor {

// The cell values of both sides, and the threats that decide the next moves:
// a double threat of the side to move wins unless the other has a four.
int32_t Evaluate(const TSearchBoard& board, const TSearchParameters& params) {
    assert(&board.CellValues() == &params);
    const int32_t me = board.SideToMove();
    const int32_t opp = 1 - me;
    int32_t score = (board.OwnSum(me) - board.OtherSum(opp)) / 8;
    if (board.CountAtLeast(opp, clFour) == 0 && board.CountAtLeast(me, clDoubleThree) > 0)
        score += params.ThreatBonus;
    if (board.CountAtLeast(me, clFour) == 0 && board.CountAtLeast(opp, clDoubleThree) > 0)
        score -= params.ThreatPenalty;
    score += me == 0 ? params.FirstMoverBonus : -params.FirstMoverBonus;
    return score;
}

}  // namespace gridmoor
