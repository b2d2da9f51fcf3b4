// "Start a new game ?", asked before a command replaces the game on the board.
#pragma once

namespace gridmoor {

// True when the answer is Yes.
bool ConfirmNewGame();

}  // namespace gridmoor
