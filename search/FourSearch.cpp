/*
 * Looks for a win by fours, depth first: Wins tries the attacker's fours, WinsAfterFour plays one
 * with its block and calls Wins two plies on. Positions searched without a win go into a table
 * shared by the whole search, while a stop unwinds as 0, so callers must ask stop_ to tell it from
 * a real failure.
 */
#include "search/FourSearch.h"

#include <algorithm>
#include <cassert>

namespace gridmoor {

void TFourSearch::Clear() { std::fill(std::begin(refuted_), std::end(refuted_), TRefuted{}); }

bool TFourSearch::Refuted(uint64_t key, int32_t pliesLeft) const {
    const TRefuted& e = refuted_[key & (RefutedSize - 1)];
    // An empty slot has Plies -1, so even a key of 0 does not match it for a positive pliesLeft.
    return e.Key == key && e.Plies >= pliesLeft;
}

void TFourSearch::Refute(uint64_t key, int32_t pliesLeft) {
    TRefuted& e = refuted_[key & (RefutedSize - 1)];
    // A deeper refutation of the same position is kept; another position in the slot is
    // overwritten.
    if (e.Key == key && e.Plies > pliesLeft) return;
    e = {key, pliesLeft};
}

// The cells of a set in board order, kept for the node at ply: the search
// tries them in a fixed order whatever order the board listed them in.
const int16_t* TFourSearch::InOrder(const TCellSet& set, int32_t ply) {
    // One row per ply, since the caller is still walking its row while deeper nodes fill theirs.
    int16_t* cells = cells_[ply];
    std::copy(set.begin(), set.end(), cells);
    std::sort(cells, cells + set.Size());
    return cells;
}

int32_t TFourSearch::FirstCell(int32_t side, TCellLevel atLeast) const {
    assert(atLeast >= clFour);
    const TCellSet& cells = atLeast == clWin ? board_.Fives(side) : board_.Fours(side);
    int32_t first = -1;
    for (const int32_t cell : cells)
        if (board_.Level(cell, side) >= atLeast && (first < 0 || cell < first)) first = cell;
    return first;
}

int32_t TFourSearch::CompletionNear(int32_t cell, int32_t side) const {
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t step = TSearchBoard::Directions[d];
        for (int32_t sign = -1; sign <= 1; sign += 2)
            for (int32_t k = 1; k <= board_.Connect(); ++k) {
                const int32_t q = cell + sign * k * step;
                // Stones are passed over; only the wall ends a direction early.
                if (board_.Stone(q) == TSearchBoard::Wall) break;
                if (board_.IsEmpty(q) && board_.Class(q, d, side) == lcWin) return q;
            }
    }
    return -1;
}

// The side to move's four on cell, the other's only block, then the search
// of fours for pliesLeft more plies; 0 when the four can be blocked nowhere.
int32_t TFourSearch::WinsAfterFour(int32_t cell, int32_t ply, int32_t pliesLeft) {
    // Read before the trial move, which hands the turn to the other side.
    const int32_t me = board_.SideToMove();
    TTrialMove four(board_, cell);
    const int32_t block = CompletionNear(cell, me);
    if (block < 0) return 0;
    TTrialMove reply(board_, block);
    return Wins(ply + 2, pliesLeft);
}

int32_t TFourSearch::Wins(int32_t ply, int32_t pliesLeft) {
    if (stop_.Visit()) return 0;
    const int32_t me = board_.SideToMove();
    const TAttackerNode node = AttackerNode(board_, ply);
    if (node.Win > 0 || node.Lost) return node.Win;
    const int32_t forced = node.Forced;
    // The forced cell must itself make a four, or the attack loses its tempo.
    if (forced >= 0 && board_.Level(forced, me) < clFour) return 0;
    // Keeps ply inside cells_: at ply 58 a request for 10 becomes 3, and from ply 61 nothing is
    // left. Cutting before the table is used means Refute records the depth really searched.
    pliesLeft = std::min(pliesLeft, MaxPly - 3 - ply);  // what this node can search
    if (pliesLeft <= 0) return 0;
    if (Refuted(board_.Key(), pliesLeft)) return 0;
    int32_t count = 1;
    const int16_t forcedCell = static_cast<int16_t>(forced);
    const int16_t* cells = &forcedCell;
    if (forced < 0) {
        count = board_.Fours(me).Size();
        cells = InOrder(board_.Fours(me), ply);
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t score = WinsAfterFour(cells[i], ply, pliesLeft - 2);
        if (score > 0) return score;
        // Must come before Refute, or an unfinished search would be stored as a refutation.
        if (stop_.Stopped()) return 0;
    }
    Refute(board_.Key(), pliesLeft);
    return 0;
}

int32_t TFourSearch::FirstFour(int32_t plies) {
    const int32_t me = board_.SideToMove();
    if (board_.CountAtLeast(me, clFlex4) > 0) return FirstCell(me, clFlex4);
    const int32_t count = board_.Fours(me).Size();
    // The root takes row 0; the nodes below start at ply 2 and leave it intact.
    const int16_t* cells = InOrder(board_.Fours(me), 0);
    for (int32_t i = 0; i < count; ++i) {
        if (WinsAfterFour(cells[i], 0, plies) > 0) return cells[i];
        if (stop_.Stopped()) return -1;
    }
    return -1;
}

}  // namespace gridmoor
