#include "levels/SearchPosition.h"

#include "game/GameState.h"
#include "game/Settings.h"

namespace gridmoor {

// Every game the settings allow is a position the search takes, its moves included (the
// settings' own bounds are tied to Board and Moves in game/Settings.h): a change of either
// side's bounds that breaks the other stops the build here.
static_assert(SearchMinRows <= MinSizeY && MaxSizeY <= SearchMaxRows, "the search's rows");
static_assert(SearchMinCols <= MinSizeX && MaxSizeX <= SearchMaxCols, "the search's columns");
static_assert(SearchMinConnect <= MinConnectLength && MaxConnectLength <= SearchMaxConnect,
              "the search's line lengths");
static_assert(MaxSizeY * MaxSizeX <= SearchMaxMoves, "a full game's moves fill a position");

void PositionOfGame(TSearchPosition& position) {
    position.Rows = Game.SizeY;
    position.Cols = Game.SizeX;
    position.ConnectLength = Game.ConnectLength;
    position.MoveCount = 0;
    for (int32_t i = 0; i < Game.MoveCount; ++i) position.Add(Game.Moves[i].Row, Game.Moves[i].Col);
}

bool IsPositionOfGame(const TSearchPosition& position) {
    if (position.MoveCount != Game.MoveCount || position.Rows != Game.SizeY ||
        position.Cols != Game.SizeX || position.ConnectLength != Game.ConnectLength) {
        return false;
    }
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        if (position.Moves[i] != TSearchMove{Game.Moves[i].Row, Game.Moves[i].Col}) return false;
    }
    return true;
}

}  // namespace gridmoor
