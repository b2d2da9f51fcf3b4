/*
 * Finds the empty cells beside tiles with bit operations on the rows' occupancy words, where bit c
 * stands for column c, and hands them out lowest column first.
 */
#include "ai/Candidates.h"

#include <bit>

namespace gridmoor {

namespace {

uint64_t RowBits(int32_t row) { return row >= 0 && row < Game.SizeY ? Game.Occupied[row] : 0; }

// The tiles of a row with their left and right neighbours.
uint64_t Widen(uint64_t bits) { return bits | bits << 1 | bits >> 1; }

uint64_t BoardColumns() {
    // Shifting a 64-bit word by 64 is undefined, so a board of full width takes the all-ones mask
    // instead.
    return Game.SizeX >= 64 ? ~uint64_t{0} : (uint64_t{1} << Game.SizeX) - 1;
}

}  // namespace

uint64_t CandidateColumns(int32_t row) {
    const uint64_t touched = Widen(RowBits(row - 1) | RowBits(row) | RowBits(row + 1));
    return touched & ~RowBits(row) & BoardColumns();
}

bool CandidateCursor::Next(TCellPos& cell) {
    while (pending_ == 0) {
        if (++row_ >= Game.SizeY) return false;
        pending_ = CandidateColumns(row_);
    }
    cell = TCellPos{row_, std::countr_zero(pending_)};
    pending_ &= pending_ - 1;
    return true;
}

}  // namespace gridmoor
