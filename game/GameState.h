// The one record that holds a whole game and its settings.
#pragma once

#include <cstdint>

namespace gridmoor {

// A cell of the board, row first.
struct TCellPos {
    int32_t Row;
    int32_t Col;

    friend constexpr bool operator==(const TCellPos&, const TCellPos&) = default;
};

// Tile codes; also the index of the cell's picture.
enum : int32_t {
    tileEmpty = 0,
    tileHighlight = 1,  // a pressed empty cell, only ever drawn
    tileCross = 2,
    tileCircle = 3,
};

// Who plays a seat.
enum : int32_t {
    ptHuman = 0,
    ptCOM1 = 1,
    ptCOM2 = 2,
};

// Which level computes hints; 1 and 2 are passed on as ptCOM1 and ptCOM2.
enum : int32_t {
    htNone = 0,
    htCOM1 = 1,
    htCOM2 = 2,
};

// The tile of player 0, who always moves first.
enum : int32_t {
    btCross = 0,
    btCircle = 1,
};

// Outcome of the game so far.
enum : int32_t {
    goPlaying = 0,
    goWon = 1,
    goDrawn = 2,
};

constexpr int32_t MaxRows = 64;  // declared rows of Board; only MaxSizeY are ever used
constexpr int32_t MaxCols = 64;
constexpr int32_t MaxMoves = 4096;
constexpr int32_t MaxConnect = 8;
constexpr int32_t MaxRunLength = 64;

struct TGameState {
    bool Busy;
    // Settings block: read from and written to the settings file, kept by ClearGame;
    // TSettings (game/Settings.h) is the same seven values as one value.
    uint8_t SizeY;
    uint8_t SizeX;
    int32_t ConnectLength;
    int32_t PlayerType[2];
    int32_t HintType;
    int32_t BeginTile;
    // Play state.
    int32_t MoveCount;
    TCellPos Moves[MaxMoves];
    int32_t Board[MaxRows][MaxCols];
    int32_t CurrentPlayer;
    bool MouseDown;
    int32_t MouseX;
    int32_t MouseY;
    TCellPos WinLine[MaxConnect];
    int32_t Outcome;
    TCellPos HintCell;
    bool HintShown;
    int32_t SearchDepth;
    int32_t AISide;
    int32_t RunCount[2][MaxRunLength + 1];
    int32_t LastMaxRun;
    // Derived from Board for the move choice: bit c of entry r is set while
    // Board[r][c] holds a tile. Kept by PlaceTile and TakeBack, cleared with the game.
    uint64_t Occupied[MaxRows];
};

extern TGameState Game;

// Starts a new game: everything but the settings block back to zero.
void ClearGame();

// Forces every setting into its range (the bounds are in game/Settings.h).
void ClampSettings();

inline bool IsInside(int32_t row, int32_t col) {
    return row >= 0 && row < Game.SizeY && col >= 0 && col < Game.SizeX;
}

// The tile of a player index under the present BeginTile.
inline int32_t TileOf(int32_t player) {
    const bool firstPlayer = player == 0;
    const bool crossBegins = Game.BeginTile == btCross;
    return firstPlayer == crossBegins ? tileCross : tileCircle;
}

}  // namespace gridmoor
