// The move a computer level plays in a game in play, whichever the level: COM1
// and COM2 through ChooseMove, with its random draws; the strong level through a
// searcher its owner made, under the owner's limits. This is the one place that
// picks between them, and so where an opening book would be read, before the
// level's own choice, when there is one (there is none yet).
#pragma once

#include <atomic>

#include "ai/MoveReason.h"
#include "game/GameState.h"
#include "levels/Level.h"
#include "search/Searcher.h"

namespace gridmoor {

// A computer player of one level. Only the strong level uses the rest: the searcher, which
// its owner makes once (its table is large) and keeps, the limits of each move, a flag that
// ends a move early (null: none), and the game's copy it searches, made with the player so
// that a move makes none (large: a player is best made once, not on every call's stack).
struct TLevelPlayer {
    TLevel Level = TLevel::COM2;
    TSearcher* Searcher = nullptr;
    TSearchLimits Limits;
    const std::atomic<bool>* Stop = nullptr;
    TSearchPosition Position;
};

// The cell the player's level plays for the player to move. Needs a game in play; leaves the
// position as it found it (COM1 and COM2 as ChooseMove says). With `reason`, also says which
// rule chose the cell, the strong level's as its search's score. Contract: a strong player
// has a searcher.
TCellPos LevelMove(TLevelPlayer& player, TMoveReason* reason = nullptr);

// Why the strong level chose its cell: what its search found, for the player to move.
TMoveReason StrongReason(const TSearchResult& result);

}  // namespace gridmoor
