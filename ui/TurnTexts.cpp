/*
 * Holds the turn texts; a player's name follows from the tile played, not from the player index.
 */
#include "ui/TurnTexts.h"

#include "game/GameState.h"

const QString TileName[2] = {QStringLiteral("Cross"), QStringLiteral("Circle")};
const QString ThinkingText = QStringLiteral("Computer is thinking...");

namespace gridmoor {

const QString& PlayerName(int32_t player) { return TileName[TileOf(player) - tileCross]; }

}  // namespace gridmoor
