/*
 * Defines the one global Game and moves its settings in and out. ClearGame treats the fields from
 * SizeY up to MoveCount as one run of bytes, so the field order in TGameState decides what
 * survives a new game. StoreSettings copies values unchecked; bringing them into range is a
 * separate call to ClampSettings.
 */
#include "game/GameState.h"

#include <cstddef>
#include <cstring>

#include "game/Settings.h"

namespace gridmoor {

TGameState Game;

namespace {

// The settings block: the fields from SizeY up to, not including, MoveCount.
constexpr size_t SettingsBegin = offsetof(TGameState, SizeY);
constexpr size_t SettingsEnd = offsetof(TGameState, MoveCount);

unsigned char* SettingsBytes() { return reinterpret_cast<unsigned char*>(&Game) + SettingsBegin; }

template <typename T>
void ClampField(T& value, T low, T high) {
    if (value < low) value = low;
    if (value > high) value = high;
}

}  // namespace

void ClearGame() {
    // Set aside first because the memset zeroes the whole record, Busy in front of the block
    // included.
    unsigned char settings[SettingsEnd - SettingsBegin];
    std::memcpy(settings, SettingsBytes(), sizeof settings);
    std::memset(&Game, 0, sizeof Game);
    std::memcpy(SettingsBytes(), settings, sizeof settings);
}

void ClampSettings() {
    ClampField<uint8_t>(Game.SizeY, MinSizeY, MaxSizeY);
    ClampField<uint8_t>(Game.SizeX, MinSizeX, MaxSizeX);
    ClampField<int32_t>(Game.ConnectLength, MinConnectLength, MaxConnectLength);
    ClampField<int32_t>(Game.PlayerType[0], MinPlayerType, MaxPlayerType);
    ClampField<int32_t>(Game.PlayerType[1], MinPlayerType, MaxPlayerType);
    ClampField<int32_t>(Game.HintType, MinHintType, MaxHintType);
    ClampField<int32_t>(Game.BeginTile, MinBeginTile, MaxBeginTile);
}

void StoreSettings(const TSettings& settings) {
    // Both sizes are narrowed to a byte before any clamping: 300 is stored as 44, and a later
    // ClampSettings sees only the 44.
    Game.SizeY = static_cast<uint8_t>(settings.SizeY);
    Game.SizeX = static_cast<uint8_t>(settings.SizeX);
    Game.ConnectLength = settings.ConnectLength;
    Game.PlayerType[0] = settings.PlayerType[0];
    Game.PlayerType[1] = settings.PlayerType[1];
    Game.HintType = settings.HintType;
    Game.BeginTile = settings.BeginTile;
}

TSettings CurrentSettings() {
    return TSettings{Game.SizeY,         Game.SizeX,
                     Game.ConnectLength, {Game.PlayerType[0], Game.PlayerType[1]},
                     Game.HintType,      Game.BeginTile};
}

}  // namespace gridmoor
