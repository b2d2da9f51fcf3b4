/*
 * Looks up the current player's type in Game at every call.
 */
#include "ui/SeatToMove.h"

#include "game/GameState.h"

using namespace gridmoor;

bool HumanToMove() { return Game.PlayerType[Game.CurrentPlayer] == ptHuman; }
