// The seven settings as one value, the range each one is kept in, and their
// way into and out of the game record.
#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace gridmoor {

// Board sizes in play. The board is declared MaxRows x MaxCols; only these are used.
constexpr int32_t MinSizeY = 16;
constexpr int32_t MaxSizeY = 32;
constexpr int32_t MinSizeX = 16;
constexpr int32_t MaxSizeX = 64;
constexpr int32_t MinConnectLength = 4;
constexpr int32_t MaxConnectLength = 8;
constexpr int32_t MinPlayerType = ptHuman;
constexpr int32_t MaxPlayerType = ptCOM2;
constexpr int32_t MinHintType = htNone;
constexpr int32_t MaxHintType = htCOM2;
constexpr int32_t MinBeginTile = btCross;
constexpr int32_t MaxBeginTile = btCircle;

// The largest settings must fit the arrays of the record.
static_assert(MaxSizeY <= MaxRows && MaxSizeX <= MaxCols);
static_assert(MaxSizeY * MaxSizeX <= MaxMoves);
static_assert(MaxConnectLength <= MaxConnect && MaxSizeX <= MaxRunLength);
static_assert(MaxSizeX <= 64, "a row of the board is one 64-bit Occupied word");

// The settings block of TGameState, as plain integers.
struct TSettings {
    int32_t SizeY;
    int32_t SizeX;
    int32_t ConnectLength;
    int32_t PlayerType[2];
    int32_t HintType;
    int32_t BeginTile;

    bool operator==(const TSettings&) const = default;
};

// Writes the settings into Game as the settings file does: the sizes keep
// their low 8 bits, nothing is clamped.
void StoreSettings(const TSettings& settings);

// The settings Game holds now.
TSettings CurrentSettings();

}  // namespace gridmoor
