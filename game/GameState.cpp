#include "game/GameState.h"

#include <cstddef>
#include <cstring>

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
    unsigned char settings[SettingsEnd - SettingsBegin];
    std::memcpy(settings, SettingsBytes(), sizeof settings);
    std::memset(&Game, 0, sizeof Game);
    std::memcpy(SettingsBytes(), settings, sizeof settings);
}

void ClampSettings() {
    ClampField<uint8_t>(Game.SizeY, 16, 32);
    ClampField<uint8_t>(Game.SizeX, 16, 64);
    ClampField<int32_t>(Game.ConnectLength, 4, 8);
    ClampField<int32_t>(Game.PlayerType[0], ptHuman, ptCOM2);
    ClampField<int32_t>(Game.PlayerType[1], ptHuman, ptCOM2);
    ClampField<int32_t>(Game.HintType, htNone, htCOM2);
    ClampField<int32_t>(Game.BeginTile, btCross, btCircle);
}

}  // namespace gridmoor
