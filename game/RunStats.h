// Run statistics: how many runs of each length each player has, kept up to
// date on every placement and take-back.
#pragma once

#include <cstdint>

namespace gridmoor {

// Brings RunCount (and LastMaxRun when adding) up to date after (row, col)
// was filled with, or emptied of, `tile` of `player`. Reads only the cells
// beyond (row, col) along the four lines through it.
void UpdateRuns(int32_t row, int32_t col, bool adding, int32_t player, int32_t tile);

// Counts every run of the board afresh into `counts`; the check against RunCount.
void RecountRuns(int32_t counts[2][65]);

// True when RunCount equals a fresh count of the board.
bool RunCountMatchesBoard();

}  // namespace gridmoor
