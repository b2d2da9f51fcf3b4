/*
 * Plays whole games on the shared Game record and boils each one down to an outcome, a winner and
 * a hash. Each turn asks the seat's searcher for a cell, or ChooseMove where the seat has none,
 * and PlaceTile enters it in the record that the loop then tests.
 */
#include "tools/SelfPlay.h"

#include <cassert>

#include "ai/ChooseMove.h"
#include "ai/SearchPosition.h"
#include "game/GameState.h"
#include "game/Moves.h"

namespace gridmoor {

void ApplySettings(const TSettings& settings) {
    StoreSettings(settings);
    ClampSettings();
}

namespace {

TCellPos StrongMove(TSearcher& searcher, const TSearchLimits& limits) {
    // Every call refills this one position, so calls must not overlap.
    static TSearchPosition position;  // large: kept out of the stack
    PositionOfGame(position);
    const TSearchMove move = searcher.Think(position, limits, nullptr).Move;
    return TCellPos{move.Row, move.Col};
}

}  // namespace

SelfPlayResult PlaySelfPlayGame(const TStrongSeats& strong) {
    ClearGame();
    while (Game.Outcome == goPlaying) {
        TSearcher* searcher = strong.Seat[Game.CurrentPlayer];
        const TCellPos cell = searcher != nullptr ? StrongMove(*searcher, strong.Limits)
                                                  : ChooseMove(Game.PlayerType[Game.CurrentPlayer]);
        PlaceTile(cell.Row, cell.Col);
        assert(DerivedStateMatchesBoard());
    }
    // The turn passes on even after the winning move: CurrentPlayer 1 at the end means that seat 0
    // won.
    const int32_t winner = Game.Outcome == goWon ? TileOf(Game.CurrentPlayer ^ 1) : tileEmpty;
    return SelfPlayResult{Game.Outcome, winner, Game.MoveCount, MoveListHash()};
}

uint64_t MoveListHash() {
    uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](int32_t value) {
        // Unsigned bits keep the shifts free of sign extension.
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (bits >> shift) & 0xFFu;
            hash *= 1099511628211ULL;
        }
    };
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        mix(Game.Moves[i].Row);
        mix(Game.Moves[i].Col);
    }
    return hash;
}

}  // namespace gridmoor
