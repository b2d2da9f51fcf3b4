// Openings drawn in the centre of a board, for the referee's matches and the window's games
// from an opening: stones placed alternately in the central square, no two of one side next
// to each other along a row, column or diagonal, so that no opening holds a line.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"

namespace gridmoor {

// One step of splitmix64: the next number of the sequence whose state is `state`.
uint64_t SplitMix(uint64_t& state);

// The side of the central square the stones are drawn from: 5, or more for many stones.
int32_t OpeningAreaSide(int32_t stones);

// `stones` stones on a board of sizeY x sizeX, drawn by the splitmix64 sequence of `state`,
// first mover first; the square grows where too few cells are left in it.
std::vector<TCellPos> CentralOpening(uint64_t& state, int32_t stones, int32_t sizeY, int32_t sizeX);

}  // namespace gridmoor
