// What must hold between any two events on the game window: the game
// record's invariants and a few cheap facts about the window.
#pragma once

#include <string>

namespace gridmoor::monkey {

// The first fact that does not hold, as a short sentence; empty when all
// hold. Checks the record's invariants, the sizes of the board, its picture
// and the window, that the status line agrees with the record, that a shown
// hint marks an empty cell, and that the timer runs and is not left Busy.
// `insideBox`: the check runs in the event loop of a modal box.
std::string FirstWindowFault(bool insideBox);

// Empty unless a hint that was shown at the last check, with `moveCountBefore`
// tiles on the board, is still shown after the number of tiles changed: a
// move, "Step Back" and "New" all remove the hint.
std::string StaleHintFault(bool shownBefore, int moveCountBefore);

// Empty when the board picture is a full rendering of the record as it is
// now and the screen shows it; otherwise what differs. Renders the board
// once more to compare, so it is dearer than FirstWindowFault.
std::string PictureFault();

}  // namespace gridmoor::monkey
