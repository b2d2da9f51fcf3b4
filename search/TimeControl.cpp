#include "search/TimeControl.h"

#include <algorithm>

namespace gridmoor {

namespace {

// Reading, answering and being scheduled take a few milliseconds, and tens of
// them on a busy machine.
int64_t Reserve(int64_t limitMs) { return 40 + std::min<int64_t>(limitMs / 4, 250); }

// How many more moves of ours the rest of the game's time is shared among.
constexpr int32_t MovesToShare = 25;

}  // namespace

int64_t MoveTimeMs(const TTimeControl& control, int32_t emptyCells) {
    if (control.TurnMs <= 0) return FastestMoveMs;
    int64_t budget = control.TurnMs - Reserve(control.TurnMs);
    if (control.MatchMs > 0) {
        const int64_t left = control.LeftMs >= 0 ? control.LeftMs : control.MatchMs;
        const int64_t moves = std::clamp<int64_t>(emptyCells / 2, 1, MovesToShare);
        budget = std::min(budget, left / moves - Reserve(left / moves));
    }
    return std::max(budget, FastestMoveMs);
}

}  // namespace gridmoor
