// The game record as the strong level's position: its size, line length and
// moves in play order. Reads Game only.
#pragma once

#include "search/Searcher.h"

namespace gridmoor {

void PositionOfGame(TSearchPosition& position);

}  // namespace gridmoor
