// Whether a line can still be won: a dead board is one where every stretch
// of ConnectLength cells in a line holds tiles of both sides.
#pragma once

namespace gridmoor {

// True when neither side can complete a line of Game.ConnectLength any more,
// however the game goes on; reads Game only.
bool BoardIsDead();

}  // namespace gridmoor
