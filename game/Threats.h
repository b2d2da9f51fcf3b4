// The threats of a position for the player to move, on the empty cells: where
// they complete a line now, where the other side would complete one next,
// and where they make a line one short of winning open at both ends or two
// winning cells at once. A pure reading of Game's board.
#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace gridmoor {

// The mark of one cell; a cell that is several kinds at once shows the most urgent.
enum : int8_t {
    threatNone = 0,
    threatWin = 1,    // the mover completes a line of ConnectLength or more here
    threatBlock = 2,  // the other side would complete one here: must block
    threatMake = 3,   // the mover makes an open line of ConnectLength - 1, or a double threat
};

struct TThreatMap {
    int8_t Mark[MaxRows][MaxCols];
};

// Marks every empty cell of the board for Game.CurrentPlayer; reads Game only.
void FindThreats(TThreatMap& map);

}  // namespace gridmoor
