#include "ui/RedoList.h"

#include <cassert>

namespace gridmoor {

void TRedoList::Push(TCellPos cell) {
    // Every entry is a move of the game on the board, which holds at most MaxMoves.
    assert(count_ < MaxMoves);
    cells_[count_++] = cell;
}

void TRedoList::Played(TCellPos cell) {
    if (!Empty() && Next() == cell) {
        --count_;
    } else {
        Clear();
    }
}

}  // namespace gridmoor
