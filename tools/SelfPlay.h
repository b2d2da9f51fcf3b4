// Whole games between computer levels on the core alone, and the hash that
// fingerprints them.
#pragma once

#include <cstdint>

#include "game/Settings.h"
#include "levels/LevelMove.h"

namespace gridmoor {

struct SelfPlayResult {
    int32_t Outcome;
    int32_t Winner;  // tile code of the winner, tileEmpty for a draw
    int32_t Moves;
    uint64_t Hash;
};

// Stores the settings as the settings file would (sizes keep their low 8 bits) and clamps them.
void ApplySettings(const TSettings& settings);

// Plays one game from an empty board until it is won or drawn, each seat with its player.
SelfPlayResult PlaySelfPlayGame(TLevelPlayer (&players)[2]);

// As above, each seat at the level of the settings.
SelfPlayResult PlaySelfPlayGame();

// FNV-1a over the move list, each move as int32 row then col, little-endian.
uint64_t MoveListHash();

}  // namespace gridmoor
