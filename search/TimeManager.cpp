#include "search/TimeManager.h"

#include <algorithm>

namespace gridmoor {

namespace {

// How many more moves of ours the rest of the game's time is shared among.
constexpr int32_t MovesToShare = 25;

// A move in doubt may take this many shares of the game's time left.
constexpr int64_t MaximumShares = 3;

// The next iteration is started while this share of its target has gone: its
// first move, the last one's best, takes about half of it, and a later move
// that proves better is kept even when the stop comes before it ends.
constexpr double StartShare = 0.8;

// A fall of this much doubles the time; of the root's moves this few is as
// good as forced.
constexpr double FallForDouble = 300.0;
constexpr int32_t FewRootMoves = 2;

double StabilityScale(int32_t stableIterations) {
    constexpr double Scale[] = {1.6, 1.2, 1.0, 0.8};
    return stableIterations < 4 ? Scale[std::max(stableIterations, 0)] : 0.6;
}

}  // namespace

void TTimeManager::SetControl(const TTimeControl& control) {
    SetTurnMs(control.TurnMs);
    SetMatchMs(control.MatchMs);
    SetLeftMs(control.LeftMs);
}

TMoveTime TTimeManager::ForMove(int32_t emptyCells, int64_t spentMs) const {
    if (control_.TurnMs <= 0) return {FastestMoveMs, FastestMoveMs};
    // A turn too short for the search's floor still gets its answer in time.
    const int64_t floor = std::min(FastestMoveMs, control_.TurnMs / 4);
    int64_t maximum = control_.TurnMs - TimeReserveMs;
    int64_t optimum = maximum;
    if (control_.MatchMs > 0) {
        const int64_t left = control_.LeftMs >= 0 ? control_.LeftMs : control_.MatchMs;
        const int64_t share = left / std::clamp<int64_t>(emptyCells / 2, 1, MovesToShare);
        optimum = std::min(optimum, share);
        maximum = std::min({maximum, MaximumShares * share, left - TimeReserveMs});
    }
    maximum = std::max(maximum - spentMs, floor);
    optimum = std::clamp(optimum - spentMs, floor, maximum);
    return {optimum, maximum};
}

bool StartsNextIteration(int64_t optimumMs, int64_t maximumMs, const TIterationState& state) {
    if (maximumMs <= 0) return true;
    const int64_t optimum = optimumMs > 0 ? std::min(optimumMs, maximumMs) : maximumMs;
    // Time saved counts only where the game's clock gives it to later moves;
    // a turn's time left unused is lost.
    double target = double(maximumMs);
    if (optimum < maximumMs) {
        double scale = StabilityScale(state.StableIterations);
        if (state.ScoreFall > 0) scale *= 1.0 + std::min(state.ScoreFall / FallForDouble, 1.0);
        if (state.RootMoves <= FewRootMoves) scale = std::min(scale, 0.5);
        target = std::min(target, double(optimum) * scale);
    }
    return double(state.ElapsedMs) <= target * StartShare;
}

}  // namespace gridmoor
