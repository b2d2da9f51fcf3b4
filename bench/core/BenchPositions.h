// The positions the core benchmarks measure on.
#pragma once

#include <cstdint>

namespace gridmoor::bench {

// 32 rows, 64 columns, lines of 8, crosses begin; a tile on every cell whose
// row and column are both 1 mod 3, placed in row-major order: 231 tiles and
// 1,785 candidates.
void SetUpLattice();

struct SelfPlayBoard {
    int32_t Rows;
    int32_t Cols;
    int32_t Connect;
};

inline constexpr SelfPlayBoard Board32x32{32, 32, 6};
inline constexpr SelfPlayBoard Board32x64{32, 64, 8};

// The position after quarters/4 of Rows * Cols moves of a seeded first-level
// game against itself. The seed is the first from 1 up whose game is still
// in play after three quarters of the board, so every fraction is reached in
// the same game.
void SetUpSelfPlayPosition(SelfPlayBoard board, int32_t quarters);

// The seed SetUpSelfPlayPosition uses for `board`.
unsigned LongGameSeed(SelfPlayBoard board);

}  // namespace gridmoor::bench
