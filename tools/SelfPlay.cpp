/*
 * Plays whole games on the global Game record: the board is cleared, then the seat to move is
 * asked for a cell until the outcome is no longer goPlaying. The result and the hash are read from
 * Game at the end, before another game clears it. Settings have to be applied before the first
 * game.
 */
#include "tools/SelfPlay.h"

#include <cassert>

#include "game/GameState.h"
#include "game/Moves.h"

namespace gridmoor {

void ApplySettings(const TSettings& settings) {
    StoreSettings(settings);
    ClampSettings();
}

SelfPlayResult PlaySelfPlayGame(TLevelPlayer (&players)[2]) {
    ClearGame();
    while (Game.Outcome == goPlaying) {
        const TCellPos cell = LevelMove(players[Game.CurrentPlayer]);
        PlaceTile(cell.Row, cell.Col);
        assert(DerivedStateMatchesBoard());
    }
    // The turn has passed on even after the winning move, so the winner is the other seat:
    // CurrentPlayer 1 means seat 0 won.
    const int32_t winner = Game.Outcome == goWon ? TileOf(Game.CurrentPlayer ^ 1) : tileEmpty;
    return SelfPlayResult{Game.Outcome, winner, Game.MoveCount, MoveListHash()};
}

SelfPlayResult PlaySelfPlayGame() {
    TLevelPlayer players[2];
    for (int32_t seat = 0; seat < 2; ++seat)
        players[seat].Level = LevelOfSeat(Game.PlayerType[seat]);
    return PlaySelfPlayGame(players);
}

uint64_t MoveListHash() {
    uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            // Shifting takes the low byte first whatever the machine's byte order: 258 is mixed as
            // 2, 1, 0, 0.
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
