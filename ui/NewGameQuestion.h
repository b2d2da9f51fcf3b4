// The questions asked before a command replaces the game on the board.
#pragma once

namespace gridmoor {

// "Start a new game ?", after a confirmed Options dialog; true when the answer is Yes.
bool ConfirmNewGame();
// Before Open Game and Paste Game replace a game in progress, in the words of the command.
bool ConfirmOpenGame();
bool ConfirmPasteGame();

}  // namespace gridmoor
