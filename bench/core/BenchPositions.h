// The positions the core benchmarks measure on.
#pragma once

#include <cstdint>

#include "game/Settings.h"

namespace gridmoor::bench {

// 32 rows, 64 columns, lines of 8, crosses begin; a tile on every cell whose
// row and column are both 1 mod 3, placed in row-major order: 231 tiles and
// 1,785 candidates.
void SetUpLattice();

// Boards of first-level games against each other, crosses beginning.
inline constexpr TSettings Board32x32{32, 32, 6, {ptCOM1, ptCOM1}, htNone, btCross};
inline constexpr TSettings Board32x64{32, 64, 8, {ptCOM1, ptCOM1}, htNone, btCross};

// The position after quarters/4 of SizeY * SizeX moves of a seeded game of
// `board`. The seed is the first from 1 up whose game is still in play after
// three quarters of the board, so every fraction is reached in the same game.
void SetUpSelfPlayPosition(const TSettings& board, int32_t quarters);

// The seed SetUpSelfPlayPosition uses for `board`.
unsigned LongGameSeed(const TSettings& board);

}  // namespace gridmoor::bench
