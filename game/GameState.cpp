#include "game/GameState.h"

#include <cstring>

namespace gridmoor {

TGameState Game;

namespace {

struct SettingsBlock {
    uint8_t SizeY;
    uint8_t SizeX;
    int32_t ConnectLength;
    int32_t PlayerType[2];
    int32_t HintType;
    int32_t BeginTile;
};

template <typename T>
void ClampField(T& value, T low, T high) {
    if (value < low) value = low;
    if (value > high) value = high;
}

}  // namespace

void ClearGame() {
    const SettingsBlock kept{Game.SizeY,         Game.SizeX,    Game.ConnectLength,
                             {Game.PlayerType[0], Game.PlayerType[1]},
                             Game.HintType,      Game.BeginTile};
    std::memset(&Game, 0, sizeof Game);
    Game.SizeY = kept.SizeY;
    Game.SizeX = kept.SizeX;
    Game.ConnectLength = kept.ConnectLength;
    Game.PlayerType[0] = kept.PlayerType[0];
    Game.PlayerType[1] = kept.PlayerType[1];
    Game.HintType = kept.HintType;
    Game.BeginTile = kept.BeginTile;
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
