#include "game/DeadBoard.h"

#include <cstdint>

#include "game/Directions.h"
#include "game/GameState.h"

namespace gridmoor {

namespace {

// True when the line that starts at `start` and runs along `dir` to the edge
// holds ConnectLength cells in a row free of one side's tiles.
bool LineStillOpen(TCellPos start, Direction dir) {
    int32_t freeOfCircles = 0;
    int32_t freeOfCrosses = 0;
    for (int32_t r = start.Row, c = start.Col; IsInside(r, c); r += dir.RowStep, c += dir.ColStep) {
        const int32_t tile = Game.Board[r][c];
        freeOfCircles = tile == tileCircle ? 0 : freeOfCircles + 1;
        freeOfCrosses = tile == tileCross ? 0 : freeOfCrosses + 1;
        if (freeOfCircles >= Game.ConnectLength || freeOfCrosses >= Game.ConnectLength) return true;
    }
    return false;
}

}  // namespace

bool BoardIsDead() {
    // Every line of the board starts on a cell whose backward neighbour is off the board.
    for (const Direction dir : LineDirections) {
        for (int32_t r = 0; r < Game.SizeY; ++r) {
            for (int32_t c = 0; c < Game.SizeX; ++c) {
                if (IsInside(r - dir.RowStep, c - dir.ColStep)) continue;
                if (LineStillOpen({r, c}, dir)) return false;
            }
        }
    }
    return true;
}

}  // namespace gridmoor
