// The static score of a position for the side to move: the board's sums of
// its cells' values and its threats, weighed by the parameter table, which
// must be the one the board's sums read. The search's leaves and the tuner's
// fit use this one function.
#pragma once

#include <cstdint>

#include "search/SearchBoard.h"
#include "search/SearchParameters.h"

namespace gridmoor {

int32_t Evaluate(const TSearchBoard& board, const TSearchParameters& params);

}  // namespace gridmoor
