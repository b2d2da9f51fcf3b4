// One game of a match, judged on the core's Game record: both engines started
// fresh, the opening set up, the moves asked for in turn and checked, every
// fault of an engine a loss for it.
#pragma once

#include <cstdint>

#include "match/GameResult.h"
#include "match/MatchOptions.h"
#include "match/Openings.h"

namespace gridmoor {

// Game `index` (from 0) of the match from the opening given. Openings come in
// pairs: the engine on seat 0, which places the first stone, is engine index % 2.
// With a log folder the conversation goes to game-NNNN.log there and each
// engine's standard error to game-NNNN-engineE.stderr. Leaves the game's final
// position in Game; the engines are stopped and reaped on return. Why the log could
// not be written whole goes to `logFailure` (left empty when it was).
TGameResult PlayMatchGame(const TMatchOptions& options, int32_t index, const TOpening& opening,
                          std::string* logFailure = nullptr);

// "game-0007.log" and the like in the log folder.
std::string LogFileName(const TMatchOptions& options, int32_t number, const std::string& suffix);

}  // namespace gridmoor
