#include "search/TimeManager.h"

#include <algorithm>

namespace gridmoor {

namespace {

// How many more moves of ours the rest of the game's time is shared among.
constexpr int32_t MovesToShare = 25;

// A move in doubt may take this many shares of the game's time left.
constexpr int64_t MaximumShares = 3;

// An iteration takes this many times the one before when the last ones tell
// nothing; what they tell is kept within the bounds.
constexpr double DefaultGrowth = 3.0;
constexpr double MinGrowth = 1.5;
constexpr double MaxGrowth = 6.0;
constexpr double FirstMoveShare = 0.5;

// A fall of this much doubles the time; of the root's moves this few is as
// good as forced.
constexpr double FallForDouble = 300.0;
constexpr int32_t FewRootMoves = 2;

double StabilityScale(int32_t stableIterations) {
    constexpr double Scale[] = {1.6, 1.2, 1.0, 0.8};
    return stableIterations < 4 ? Scale[std::max(stableIterations, 0)] : 0.6;
}

double Growth(const TIterationState& state) {
    // Below a few milliseconds the clock's steps are the most of what is measured.
    if (state.BeforeLastMs < 2 || state.LastMs < 2) return DefaultGrowth;
    return std::clamp(double(state.LastMs) / double(state.BeforeLastMs), MinGrowth, MaxGrowth);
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
    double scale = StabilityScale(state.StableIterations);
    if (state.ScoreFall > 0) scale *= 1.0 + std::min(state.ScoreFall / FallForDouble, 1.0);
    if (state.RootMoves <= FewRootMoves) scale = std::min(scale, 0.5);
    const double target = std::min(double(maximumMs), double(optimum) * scale);
    // The first move of an iteration, which proves the best move or finds it
    // wanting, takes about half of it; a later move that proves better is kept
    // even when the stop comes before the iteration ends.
    const double predicted = double(state.LastMs) * Growth(state);
    return double(state.ElapsedMs) + predicted * FirstMoveShare <= target;
}

}  // namespace gridmoor
