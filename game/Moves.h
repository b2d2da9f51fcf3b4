// Placing and taking back tiles, and the test for a finished game.
#pragma once

#include <cstdint>

namespace gridmoor {

// Puts the tile of the player to move on (row, col), which the caller
// guarantees is an empty cell on the board, then passes the turn.
void PlaceTile(int32_t row, int32_t col);

// Removes the last tile placed; the caller guarantees MoveCount > 0.
void TakeBack();

// Sets Outcome (and WinLine for a win) after a tile was placed on (row, col);
// PlaceTile calls it right after UpdateRuns, whose LastMaxRun it reads.
void TestOutcome(int32_t row, int32_t col);

}  // namespace gridmoor
