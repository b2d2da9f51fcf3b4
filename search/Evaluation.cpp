#include "search/Evaluation.h"

namespace gridmoor {

// The line values of both sides, and the threats that decide the next moves:
// a double threat of the side to move wins unless the other has a four.
int32_t Evaluate(const TSearchBoard& board, const TSearchParameters& params) {
    const int32_t me = board.SideToMove();
    const int32_t opp = 1 - me;
    int32_t potential[2] = {};
    for (int32_t c = lcBlock1; c < lcCount; ++c) {
        potential[me] += board.ClassCount(me, TLineClass(c)) * params.LineValue[c];
        potential[opp] += board.ClassCount(opp, TLineClass(c)) * params.LineValue[c];
    }
    int32_t score = (potential[me] * params.OwnWeight - potential[opp] * params.OtherWeight) / 8;
    if (board.CountAtLeast(opp, clFour) == 0 && board.CountAtLeast(me, clDoubleThree) > 0)
        score += params.ThreatBonus;
    if (board.CountAtLeast(me, clFour) == 0 && board.CountAtLeast(opp, clDoubleThree) > 0)
        score -= params.ThreatPenalty;
    return score;
}

}  // namespace gridmoor
