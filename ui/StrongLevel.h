// What the window keeps of the strong level outside Game, whose seven settings
// keep their meaning: a strong seat is a COM2 seat with its flag set. The flags
// and the time per move live in Qt's settings store.
#pragma once

#include <cstdint>
#include <functional>

#include "search/Searcher.h"
#include "ui/StrongSearch.h"

namespace gridmoor {

// The time per move the menu offers, in milliseconds, and the one chosen by default.
constexpr int64_t StrongMoveTimes[] = {300, 1000, 3000, 10000};
constexpr int64_t DefaultStrongMoveMs = 1000;

struct TStrongLevel {
    // What the running search is for: the move of a strong seat, or a hint.
    enum class TPurpose { Move, Hint };

    // Per seat: the strong level plays it while it is a COM2 seat.
    bool Flag[2] = {false, false};
    int64_t MoveMs = DefaultStrongMoveMs;
    TStrongSearch Search;
    TPurpose Purpose = TPurpose::Move;
};

// The limits of each search, from the time per move. The tests put a node
// limit in their place, so that a search repeats exactly.
extern std::function<TSearchLimits(int64_t moveMs)> StrongLimits;

}  // namespace gridmoor
