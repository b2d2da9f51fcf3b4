// Placing and taking back tiles, and the test for a finished game.
#pragma once

#include <cstdint>

namespace gridmoor {

// Puts the tile of the player to move on (row, col), then passes the turn.
// Needs an empty cell on the board (asserted). A finished game may be
// played on; the callers that follow the rules do not.
void PlaceTile(int32_t row, int32_t col);

// Removes the last tile placed. Needs MoveCount > 0 (asserted).
void TakeBack();

// True when the state kept beside Board move by move, the Occupied words and
// RunCount, equals a fresh look at Board. A full recount: asserted after real
// moves and take-backs, never after the trial moves of the search.
bool DerivedStateMatchesBoard();

// True when every row's occupancy word matches Board; the check of the words kept move by move.
bool OccupancyMatchesBoard();

// Sets Outcome (and WinLine for a win) after a tile was placed on (row, col);
// PlaceTile calls it right after UpdateRuns, whose LastMaxRun it reads.
void TestOutcome(int32_t row, int32_t col);

}  // namespace gridmoor
