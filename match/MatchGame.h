// One game of a match, judged on the core's Game record: both engines started
// fresh, the opening set up, the moves asked for in turn and checked, every
// fault of an engine a loss for it.
#pragma once

#include <cstdint>

#include "match/GameResult.h"
#include "match/MatchOptions.h"
#include "match/Openings.h"

namespace gridmoor {

// Game `index` (from 0) of the match. Openings come in pairs: the engine on
// seat 0, which places the first stone, is engine index % 2. Leaves the game's
// final position in Game; the engines are stopped and reaped on return.
TGameResult PlayMatchGame(const TMatchOptions& options, int32_t index, const TOpening& opening);

// The opening of game `index`: from the record files in turn, or drawn from the seed.
TOpening OpeningOfGame(const TMatchOptions& options, int32_t index);

}  // namespace gridmoor
