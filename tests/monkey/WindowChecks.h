// What must hold between any two events on the game window: the game
// record's invariants and a few cheap facts about the window.
#pragma once

#include <string>

namespace gridmoor::monkey {

// The first fact that does not hold, as a short sentence; empty when all
// hold. Checks the record's invariants, the sizes of the board, its picture
// and the window, and that the status line agrees with the record.
std::string FirstWindowFault();

// Empty when the board picture is a full rendering of the record as it is
// now and the screen shows it; otherwise what differs. Renders the board
// once more to compare, so it is dearer than FirstWindowFault.
std::string PictureFault();

}  // namespace gridmoor::monkey
