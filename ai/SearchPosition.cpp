/*
 * Refills a position from Game; MoveCount is zeroed before the moves go through Add, so none from
 * an earlier filling are counted.
 */
#include "ai/SearchPosition.h"

#include "game/GameState.h"

namespace gridmoor {

void PositionOfGame(TSearchPosition& position) {
    position.Rows = Game.SizeY;
    position.Cols = Game.SizeX;
    position.ConnectLength = Game.ConnectLength;
    position.MoveCount = 0;
    for (int32_t i = 0; i < Game.MoveCount; ++i) position.Add(Game.Moves[i].Row, Game.Moves[i].Col);
}

}  // namespace gridmoor
