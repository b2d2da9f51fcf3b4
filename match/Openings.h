// The positions the games of a match start from, and the seeds drawn from the
// match seed: both depend only on the match seed and a number, never on the
// order in which the games run.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"
#include "records/CentralOpening.h"  // the draw, and OpeningAreaSide

namespace gridmoor {

// Stones in the order they are placed, seat 0 first, then alternately.
struct TOpening {
    std::vector<TCellPos> Stones;
};

// A 64-bit mix of the match seed and up to two numbers (splitmix64 steps).
uint64_t MixSeed(uint64_t seed, uint64_t a, uint64_t b = 0);

// The seed handed to an engine for one game: 0 .. 2^31-1.
uint32_t EngineSeed(uint64_t matchSeed, int32_t game, int32_t engine);

// `stones` stones drawn in the centre of a sizeY x sizeX board (CentralOpening):
// opening `index` of the match seed.
TOpening RandomOpening(uint64_t matchSeed, int32_t index, int32_t stones, int32_t sizeY,
                       int32_t sizeX);

}  // namespace gridmoor
