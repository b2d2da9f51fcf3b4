// The moves that Step Back took back, for Step Forward to play again: a fixed
// list of the window's own, newest taken back on top. Kept outside Game, whose
// move list beyond MoveCount the move choice uses for its trial moves.
#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace gridmoor {

class TRedoList {
public:
    // A move taken back; it is the next one to play again.
    void Push(TCellPos cell);
    bool Empty() const { return count_ == 0; }
    int32_t Count() const { return count_; }
    TCellPos Next() const { return cells_[count_ - 1]; }
    // A real move was made: the next entry if it is that cell, else the whole list, goes.
    void Played(TCellPos cell);
    void Clear() { count_ = 0; }

private:
    TCellPos cells_[MaxMoves] = {};
    int32_t count_ = 0;
};

}  // namespace gridmoor
