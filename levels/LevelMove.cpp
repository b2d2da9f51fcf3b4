/*
 * Picks the cell for the side to move: a Strong player refreshes its own copy of the game and has
 * its searcher think on it, while the other levels go to ChooseMove with their player type.
 */
#include "levels/LevelMove.h"

#include <cassert>

#include "ai/ChooseMove.h"
#include "levels/SearchPosition.h"

namespace gridmoor {

namespace {

TCellPos StrongMove(TLevelPlayer& player, TMoveReason* reason) {
    assert(player.Searcher != nullptr && "the strong level moves with its owner's searcher");
    // Refilled before each search, or Think would run on the position of the player's previous
    // move.
    PositionOfGame(player.Position);
    const TSearchResult result =
        player.Searcher->Think(player.Position, player.Limits, player.Stop);
    if (reason != nullptr) *reason = StrongReason(result);
    return TCellPos{result.Move.Row, result.Move.Col};
}

}  // namespace

TCellPos LevelMove(TLevelPlayer& player, TMoveReason* reason) {
    assert(Game.Outcome == goPlaying && "a move is chosen in a game in play");
    if (player.Level == TLevel::Strong) return StrongMove(player, reason);
    return ChooseMove(PlayerTypeOf(player.Level), reason);
}

TMoveReason StrongReason(const TSearchResult& result) {
    // Player is read from Game, so this must run before PlaceTile passes the turn.
    return TMoveReason{.Level = PlayerTypeOf(TLevel::Strong),
                       .Rule = TReasonRule::StrongSearch,
                       .Player = Game.CurrentPlayer,
                       .Score = result.Score,
                       .Depth = result.Depth,
                       .WinByFours = result.WinByFours,
                       .StopsFours = result.StopsFours};
}

}  // namespace gridmoor
