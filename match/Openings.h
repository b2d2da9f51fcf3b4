// The positions the games of a match start from, and the seeds drawn from the
// match seed: both depend only on the match seed and a number, never on the
// order in which the games run.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"

namespace gridmoor {

// Stones in the order they are placed, seat 0 first, then alternately.
struct TOpening {
    std::vector<TCellPos> Stones;
};

// A 64-bit mix of the match seed and up to two numbers (splitmix64 steps).
uint64_t MixSeed(uint64_t seed, uint64_t a, uint64_t b = 0);

// The seed handed to an engine for one game: 0 .. 2^31-1.
uint32_t EngineSeed(uint64_t matchSeed, int32_t game, int32_t engine);

// `stones` stones drawn in the central square of a sizeY x sizeX board, placed
// alternately, no two of one side next to each other along a row, column or
// diagonal (so no opening holds a line). Opening `index` of the match seed.
TOpening RandomOpening(uint64_t matchSeed, int32_t index, int32_t stones, int32_t sizeY,
                       int32_t sizeX);

// The side of the central square RandomOpening draws from: 5, or more for many stones.
int32_t OpeningAreaSide(int32_t stones);

}  // namespace gridmoor
