// The game record as the strong level's position: its size, line length and
// moves in play order. Reads Game only.
#pragma once

#include "search/Searcher.h"

namespace gridmoor {

void PositionOfGame(TSearchPosition& position);
// Whether `position` is the game's: its size, line length and moves.
bool IsPositionOfGame(const TSearchPosition& position);

}  // namespace gridmoor
