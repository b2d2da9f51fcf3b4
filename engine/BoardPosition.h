// The position sent between BOARD and DONE: collected line by line, checked
// whole, and only then put on Game.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/GameState.h"

namespace gridmoor {

class TBoardPosition {
public:
    // Starts a new position.
    void Begin();

    // One line between BOARD and DONE.
    void Add(std::string_view line, bool tooLong);

    // Replaces the position on Game by the one collected, with the engine to
    // move. Returns nullptr, or why the position cannot be played; Game is then
    // exactly as before.
    const char* Apply();

private:
    struct TTile {
        int32_t X;
        int32_t Y;
        int32_t Field;  // 1 the engine's tile, 2 the opponent's
    };

    void Fail(const char* problem) {
        if (problem_ == nullptr) problem_ = problem;
    }
    const char* Check() const;
    const char* Replay(int32_t firstField);

    TTile tiles_[MaxMoves];
    int32_t count_ = 0;
    const char* problem_ = nullptr;
};

}  // namespace gridmoor
