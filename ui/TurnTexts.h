// The words the window uses for the players and their turns.
#pragma once

#include <QString>
#include <cstdint>

// Display names of the two playing tiles: [0] for tileCross, [1] for tileCircle.
extern const QString TileName[2];
// The status line while a computer level computes a move or a hint.
extern const QString ThinkingText;

namespace gridmoor {

// The name of the tile that player index `player` plays, which the beginning tile decides.
const QString& PlayerName(int32_t player);

}  // namespace gridmoor
