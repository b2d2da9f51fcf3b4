// The time for one move from the limits a manager sets: a turn limit, a game
// limit and the time left of it, less a reserve for the pipes and the process.
#pragma once

#include <cstdint>

namespace gridmoor {

struct TTimeControl {
    int64_t TurnMs = 0;   // 0: as fast as possible
    int64_t MatchMs = 0;  // 0: no limit for the game
    int64_t LeftMs = -1;  // of MatchMs; -1 while not told
};

constexpr int64_t FastestMoveMs = 5;  // what "as fast as possible" allows

// The wall time the search may take for a move with emptyCells cells free.
int64_t MoveTimeMs(const TTimeControl& control, int32_t emptyCells);

}  // namespace gridmoor
