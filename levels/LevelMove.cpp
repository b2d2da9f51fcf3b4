#include "levels/LevelMove.h"

#include <cassert>

#include "ai/ChooseMove.h"
#include "levels/SearchPosition.h"

namespace gridmoor {

namespace {

TCellPos StrongMove(TLevelPlayer& player, TMoveReason* reason) {
    assert(player.Searcher != nullptr && "the strong level moves with its owner's searcher");
    PositionOfGame(player.Position);
    const TSearchResult result =
        player.Searcher->Think(player.Position, player.Limits, player.Stop);
    if (reason != nullptr) *reason = StrongReason(result.Score);
    return TCellPos{result.Move.Row, result.Move.Col};
}

}  // namespace

TCellPos LevelMove(TLevelPlayer& player, TMoveReason* reason) {
    assert(Game.Outcome == goPlaying && "a move is chosen in a game in play");
    if (player.Level == TLevel::Strong) return StrongMove(player, reason);
    return ChooseMove(PlayerTypeOf(player.Level), reason);
}

TMoveReason StrongReason(int32_t score) {
    return TMoveReason{PlayerTypeOf(TLevel::Strong), TReasonRule::StrongSearch, Game.CurrentPlayer,
                       0, score};
}

}  // namespace gridmoor
