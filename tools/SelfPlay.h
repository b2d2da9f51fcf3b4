// Whole games between computer levels on the core alone, and the hash that
// fingerprints them.
#pragma once

#include <cstdint>

namespace gridmoor {

struct SelfPlaySettings {
    int32_t Rows = 32;
    int32_t Cols = 32;
    int32_t Connect = 6;
    int32_t Begin = 0;
    int32_t Player0 = 2;  // ptCOM2
    int32_t Player1 = 2;
};

struct SelfPlayResult {
    int32_t Outcome;
    int32_t Winner;  // tile code of the winner, tileEmpty for a draw
    int32_t Moves;
    uint64_t Hash;
};

// Stores the settings as the settings file would (sizes keep their low 8 bits) and clamps them.
void ApplySettings(const SelfPlaySettings& settings);

// Plays one game from an empty board until it is won or drawn.
SelfPlayResult PlaySelfPlayGame();

// FNV-1a over the move list, each move as int32 row then col, little-endian.
uint64_t MoveListHash();

}  // namespace gridmoor
