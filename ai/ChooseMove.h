// The computer's move choice: immediate tactics, then chance (COM1) or a
// two-ply alpha-beta search (COM2).
#pragma once

#include <cstdint>

#include "ai/MoveReason.h"
#include "game/GameState.h"

namespace gridmoor {

// The cell that `level` (ptCOM1 or ptCOM2) plays for the player to move.
// Needs a game in play; leaves the position exactly as it found it. Debug
// builds assert both. LastMaxRun, SearchDepth and AISide are its own to change.
// With `reason`, also says which rule chose the cell; the choice and the
// random draws are the same either way.
TCellPos ChooseMove(int32_t level, TMoveReason* reason = nullptr);

// Alpha-beta score for AISide of the position on the board, `depth` plies
// below the position in which ChooseMove was called.
int32_t Search(int32_t alpha, int32_t beta, int32_t depth);

}  // namespace gridmoor
