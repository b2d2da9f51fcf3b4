// The balanced-opening lists of bench/openings, built into the window: an opening list for
// each board shape that has one, read and checked by the records' opening-list reader.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"

namespace gridmoor {

struct TBoardShape {
    int32_t SizeY = 0;
    int32_t SizeX = 0;
    int32_t ConnectLength = 0;
};

// The shapes that have a list, in the order of their files' names.
std::vector<TBoardShape> BalancedOpeningShapes();

// The openings of the list for the shape, each first mover first; none for a shape without a
// list. A list that is not a valid opening list for its shape raises its ERecordError.
std::vector<std::vector<TCellPos>> BalancedOpenings(const TBoardShape& shape);

}  // namespace gridmoor
