// Sets up Game from a small text picture of the board, and prints the board
// for failure messages.
//
// A picture is a list of rows: '.' an empty cell, 'X' a cross, 'O' a circle.
// Its first character lands on board cell (Top, Left); everything outside it
// is empty. The tiles are placed through PlaceTile, so RunCount, LastMaxRun,
// Moves and Outcome are what real play would leave.
//
// Order of placement: the tiles of player 0 (TileOf(0) under Begin) and of
// player 1 are each taken in row-major order and placed alternately, player 0
// first. When player 0 has as many tiles as player 1, or one more, this is a
// genuine game history. Otherwise the surplus tiles come last, each placed
// with CurrentPlayer set to its owner; such a history cannot be taken back
// past the set-up, but moves made on top of it can.
//
// Afterwards CurrentPlayer is ToMove, or MoveCount mod 2 when ToMove is -1.
// Outcome is whatever the last tile placed gave; a picture that already holds
// a finished line reports that only if its last placed tile completes it.
#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"

namespace gridmoor {

// Printing of cells for failure messages.
inline std::ostream& operator<<(std::ostream& out, const TCellPos& cell) {
    return out << "(" << cell.Row << ", " << cell.Col << ")";
}

inline void PrintTo(const TSettings& s, std::ostream* out) {
    *out << "{" << s.SizeY << ", " << s.SizeX << ", " << s.ConnectLength << ", {" << s.PlayerType[0]
         << ", " << s.PlayerType[1] << "}, " << s.HintType << ", " << s.BeginTile << "}";
}

namespace test {

using Picture = std::vector<std::string>;

struct BoardSetup {
    int32_t Rows = 16;
    int32_t Cols = 16;
    int32_t Connect = 5;
    int32_t Begin = btCross;
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t ToMove = -1;
};

// Sets the size, line length and beginning tile, keeps the seats and hints,
// and starts a new game.
inline void StartGame(const BoardSetup& setup) {
    TSettings settings = CurrentSettings();
    settings.SizeY = setup.Rows;
    settings.SizeX = setup.Cols;
    settings.ConnectLength = setup.Connect;
    settings.BeginTile = setup.Begin;
    StoreSettings(settings);
    ClearGame();
}

// The cells of the picture that hold `tile`, in row-major order, on board coordinates.
inline std::vector<TCellPos> CellsHolding(const Picture& picture, int32_t tile,
                                          const BoardSetup& setup) {
    std::vector<TCellPos> cells;
    for (size_t r = 0; r < picture.size(); ++r) {
        for (size_t c = 0; c < picture[r].size(); ++c) {
            const char ch = picture[r][c];
            if (ch != '.' && ch != 'X' && ch != 'O') {
                throw std::invalid_argument("board picture holds '" + std::string(1, ch) + "'");
            }
            const int32_t here = ch == 'X' ? tileCross : ch == 'O' ? tileCircle : tileEmpty;
            if (here != tile) continue;
            const TCellPos cell{setup.Top + static_cast<int32_t>(r),
                                setup.Left + static_cast<int32_t>(c)};
            if (!IsInside(cell.Row, cell.Col))
                throw std::invalid_argument("board picture runs off the board");
            cells.push_back(cell);
        }
    }
    return cells;
}

inline void PlaceFor(int32_t player, TCellPos cell) {
    Game.CurrentPlayer = player;
    PlaceTile(cell.Row, cell.Col);
}

inline void SetUpBoard(const Picture& picture, const BoardSetup& setup = {}) {
    StartGame(setup);
    const std::vector<TCellPos> tiles[2] = {CellsHolding(picture, TileOf(0), setup),
                                            CellsHolding(picture, TileOf(1), setup)};
    size_t next[2] = {0, 0};
    while (next[0] < tiles[0].size() && next[1] < tiles[1].size()) {
        PlaceFor(0, tiles[0][next[0]++]);
        PlaceFor(1, tiles[1][next[1]++]);
    }
    for (int32_t player = 0; player < 2; ++player) {
        while (next[player] < tiles[player].size()) PlaceFor(player, tiles[player][next[player]++]);
    }
    Game.CurrentPlayer = setup.ToMove >= 0 ? setup.ToMove : Game.MoveCount % 2;
}

inline char TileChar(int32_t tile) {
    switch (tile) {
        case tileEmpty: return '.';
        case tileCross: return 'X';
        case tileCircle: return 'O';
        default: return '?';
    }
}

// The whole board, one line per row, for failure messages.
inline std::string BoardText() {
    std::string text;
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) text += TileChar(Game.Board[r][c]);
        text += '\n';
    }
    return text;
}

}  // namespace test
}  // namespace gridmoor
