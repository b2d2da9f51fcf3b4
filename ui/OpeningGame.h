// "New from an Opening": a new game that starts from a balanced opening of the board's shape
// where the built-in lists have one (BalancedOpenings.h), else from three stones drawn near
// the centre. The openings are drawn by a generator of the room's own, so that the computer
// levels' random draws are the same as without it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/GameState.h"

class QAction;
class QMenu;

namespace gridmoor {

// What a game from an opening needs of the window.
struct TOpeningGameHost {
    // The strong level's search was for the game that goes.
    std::function<void()> DropSearch;
    // The game in Game shown as a new game is, over whatever showed the old one.
    std::function<void()> ShowGame;
    // Undo stops at the first `stones` moves.
    std::function<void(int32_t stones)> KeepOpening;
};

class TOpeningGame {
public:
    // The draws are seeded from the clock.
    explicit TOpeningGame(TOpeningGameHost host);

    // Its item, added to `game`.
    void CreateItem(QMenu* game);

    // A new game with the window's settings and seats, from an opening just drawn.
    void NewFromOpening1Click();

    // The draws from here on are those of `seed`, for tests.
    void Seed(uint64_t seed) { state_ = seed; }

    QAction* NewFromOpening1 = nullptr;

private:
    std::vector<TCellPos> DrawOpening();

    TOpeningGameHost host_;
    uint64_t state_;  // of the draws' splitmix64 sequence
};

}  // namespace gridmoor
