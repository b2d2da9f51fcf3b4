#include "game/Moves.h"

#include <cassert>

#include "game/Directions.h"
#include "game/GameState.h"
#include "game/RunStats.h"

namespace gridmoor {

void PlaceTile(int32_t row, int32_t col) {
    assert(IsInside(row, col) && "a tile goes on a cell of the board");
    assert(Game.Board[row][col] == tileEmpty && "a tile goes on an empty cell");
    const int32_t tile = TileOf(Game.CurrentPlayer);
    Game.Board[row][col] = tile;
    Game.Occupied[row] |= uint64_t{1} << col;
    Game.Moves[Game.MoveCount] = TCellPos{row, col};
    ++Game.MoveCount;
    UpdateRuns(row, col, true, Game.CurrentPlayer, tile);
    TestOutcome(row, col);
    Game.CurrentPlayer ^= 1;
}

void TakeBack() {
    assert(Game.MoveCount > 0 && "a take-back needs a tile placed");
    --Game.MoveCount;
    const TCellPos last = Game.Moves[Game.MoveCount];
    Game.Board[last.Row][last.Col] = tileEmpty;
    Game.Occupied[last.Row] &= ~(uint64_t{1} << last.Col);
    Game.Outcome = goPlaying;
    Game.CurrentPlayer ^= 1;
    UpdateRuns(last.Row, last.Col, false, Game.CurrentPlayer, TileOf(Game.CurrentPlayer));
}

bool OccupancyMatchesBoard() {
    for (int32_t r = 0; r < MaxRows; ++r) {
        uint64_t fromBoard = 0;
        for (int32_t c = 0; c < MaxCols; ++c) {
            if (Game.Board[r][c] != tileEmpty) fromBoard |= uint64_t{1} << c;
        }
        if (fromBoard != Game.Occupied[r]) return false;
    }
    return true;
}

bool DerivedStateMatchesBoard() { return OccupancyMatchesBoard() && RunCountMatchesBoard(); }

namespace {

// Scans the window of 2L - 1 cells centred on (row, col) along one direction;
// true when it holds L tiles equal to the centre in a row, which are then in WinLine.
bool CompletesLine(int32_t row, int32_t col, Direction dir) {
    const int32_t length = Game.ConnectLength;
    const int32_t tile = Game.Board[row][col];
    int32_t count = 0;
    for (int32_t k = 1 - length; k <= length - 1; ++k) {
        const int32_t r = row + k * dir.RowStep;
        const int32_t c = col + k * dir.ColStep;
        if (!IsInside(r, c)) continue;
        if (Game.Board[r][c] == tile) {
            Game.WinLine[count] = TCellPos{r, c};
            ++count;
        } else {
            count = 0;
        }
        if (count == length) return true;
    }
    return false;
}

}  // namespace

void TestOutcome(int32_t row, int32_t col) {
    // UpdateRuns has just measured the longest run through the new tile, so
    // only a run of ConnectLength or more needs the scan that finds the line.
    if (Game.LastMaxRun >= Game.ConnectLength) {
        for (const Direction dir : LineDirections) {
            if (CompletesLine(row, col, dir)) {
                Game.Outcome = goWon;
                return;
            }
        }
    }
    const bool boardFull = Game.MoveCount == int32_t{Game.SizeY} * Game.SizeX;
    Game.Outcome = boardFull ? goDrawn : goPlaying;
}

}  // namespace gridmoor
