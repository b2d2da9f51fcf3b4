// Checks that the game record describes a position the rules can reach, and
// that a move choice hands the position back as it found it. Plain C++, no heap:
// the soak, the tests and the window's monkey test share it.
#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace gridmoor {

// The first rule of the record that does not hold, as a short sentence;
// nullptr when all hold. Reads Game only. Call it while no move choice is under way.
const char* FirstBrokenInvariant();

// Length of the line of `tile` that (row, col) would make along `dir` (0..3,
// the order of LineDirections), the cell itself counted whatever it holds.
int32_t LineThrough(int32_t row, int32_t col, int32_t dir, int32_t tile);

// The longest of the four lines that (row, col) would make for `tile`.
int32_t LongestLineThrough(int32_t row, int32_t col, int32_t tile);

// The part of the record that a move choice must leave as it found it.
struct PositionSnapshot {
    int32_t Board[MaxRows][MaxCols];
    int32_t MoveCount;
    TCellPos Moves[MaxMoves];
    int32_t CurrentPlayer;
    int32_t Outcome;
    int32_t RunCount[2][MaxRunLength + 1];
};

void TakeSnapshot(PositionSnapshot& snapshot);

// The first part of the position that differs from `snapshot`; nullptr when none does.
const char* FirstChangeSince(const PositionSnapshot& snapshot);

}  // namespace gridmoor
