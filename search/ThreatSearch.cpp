#include "search/ThreatSearch.h"

#include <algorithm>
#include <cassert>

namespace gridmoor {

namespace {

// A three that must be met before the attacker moves on changes what a
// position is worth, so it goes into the refuted table's key.
uint64_t PendingKey(int32_t three) {
    return static_cast<uint64_t>(three + 1) * 0x9E3779B97F4A7C15ull;
}

bool IsThree(TCellLevel level) { return level == clThree || level == clDoubleThree; }

}  // namespace

void TThreatSearch::Clear() { std::fill(std::begin(refuted_), std::end(refuted_), TRefuted{}); }

bool TThreatSearch::Refuted(uint64_t key, int32_t plies, int32_t threes) const {
    const TRefuted& e = refuted_[key & (RefutedSize - 1)];
    return e.Key == key && e.Plies >= plies && e.Threes >= threes;
}

void TThreatSearch::Refute(uint64_t key, int32_t plies, int32_t threes) {
    TRefuted& e = refuted_[key & (RefutedSize - 1)];
    if (e.Key == key && e.Plies >= plies && e.Threes >= threes) return;
    e = {key, static_cast<int16_t>(plies), static_cast<int16_t>(threes)};
}

void TThreatSearch::Begin(int64_t nodes) {
    nodes_ = 0;
    maxNodes_ = nodes;
    aborted_ = false;
}

bool TThreatSearch::Visit() {
    if (stop_.Visit() || ++nodes_ > maxNodes_) aborted_ = true;
    return aborted_;
}

// The attacker's moves at ply: the forced block alone where the other side
// has a line to complete (when it is a threat, or a three stands), else
// every four in board order and, while threes are left, every three, double
// threes first. Its count; the moves a node cannot keep are left out.
int32_t TThreatSearch::AttackMoves(int32_t forced, int32_t threes, int32_t three, int32_t ply) {
    const int32_t me = board_.SideToMove();
    int16_t* moves = moves_[ply];
    if (forced >= 0) {
        const TCellLevel level = board_.Level(forced, me);
        const bool useful = level >= clFour || three >= 0 || (threes > 0 && IsThree(level));
        moves[0] = static_cast<int16_t>(forced);
        return useful ? 1 : 0;
    }
    int32_t count = 0;
    for (const int32_t cell : board_.Fours(me))
        if (count < MaxMoves) moves[count++] = static_cast<int16_t>(cell);
    std::sort(moves, moves + count);
    const int32_t doubles = board_.CountAtLeast(me, clDoubleThree) - board_.Fours(me).Size();
    const int32_t singles = board_.CountAtLeast(me, clThree) - board_.Fours(me).Size() - doubles;
    if (threes <= 0 || doubles + singles == 0) return count;
    // One pass over the cells near the stones: double threes from the front
    // of what is left of the list, single ones after them.
    const int32_t room = std::min(doubles + singles, MaxMoves - count);
    const int32_t doubleEnd = count + std::min(doubles, room);
    int32_t nextDouble = count;
    int32_t nextSingle = doubleEnd;
    const TSearchBoard::TArea area = board_.Area();
    for (int32_t r = area.Top; r <= area.Bottom; ++r)
        for (int32_t c = area.Left; c <= area.Right; ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!board_.IsEmpty(cell)) continue;
            const TCellLevel level = board_.Level(cell, me);
            if (level == clDoubleThree && nextDouble < doubleEnd)
                moves[nextDouble++] = static_cast<int16_t>(cell);
            else if (level == clThree && nextSingle < count + room)
                moves[nextSingle++] = static_cast<int16_t>(cell);
        }
    std::copy(moves + doubleEnd, moves + nextSingle, moves + nextDouble);  // fewer than counted
    return nextDouble + nextSingle - doubleEnd;
}

// The attacker's move on cell: a four and its block, a block of the other
// side's four while a three stands, or a three and the defence against it.
int32_t TThreatSearch::TryMove(int32_t cell, int32_t ply, int32_t plies, int32_t threes,
                               int32_t three) {
    const int32_t me = board_.SideToMove();
    if (board_.Level(cell, me) >= clFour) {
        TTrialMove four(board_, cell);
        const int32_t block = fours_.CompletionNear(cell, me);
        if (block < 0) return 0;
        TTrialMove reply(board_, block);
        return Attack(ply + 2, plies - 2, threes, three);
    }
    TTrialMove move(board_, cell);
    if (three >= 0) return Defend(three, ply + 1, plies - 1, threes);
    return Defend(cell, ply + 1, plies - 1, threes - 1);
}

int32_t TThreatSearch::Attack(int32_t ply, int32_t plies, int32_t threes, int32_t three) {
    if (Visit()) return 0;
    const TAttackerNode node = AttackerNode(board_, ply);
    if (node.Win > 0 || node.Lost) return node.Win;
    const int32_t forced = node.Forced;
    plies = std::min(plies, MaxPly - 3 - ply);  // what this node can search
    if (plies <= 0) return 0;
    if (forced < 0) three = -1;  // a three that still stands made an open four above
    const uint64_t key = board_.Key() ^ PendingKey(three);
    if (Refuted(key, plies, threes)) return 0;
    const int32_t count = AttackMoves(forced, threes, three, ply);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t score = TryMove(moves_[ply][i], ply, plies, threes, three);
        if (score > 0) return score;
        if (aborted_) return 0;
    }
    Refute(key, plies, threes);
    return 0;
}

// The defender's moves against the attacker's three on the cell three: the
// stops of its line (none where it is two threes, which no one cell stops)
// and the defender's fours. -1 where no three stands any more or the moves
// do not fit: no win is proved there.
int32_t TThreatSearch::DefenceMoves(int32_t three, int32_t ply) {
    const int32_t me = board_.SideToMove();
    const int32_t length = board_.Connect();
    int16_t* moves = moves_[ply];
    int32_t count = 0;
    int32_t lines = 0;
    uint32_t cells = 0;
    int32_t step = 0;
    for (int32_t d = 0; d < 4; ++d) {
        const TLineStops stops = stops_.Stops(board_.Code(three, d, 1 - me), length);
        if (stops.Class != lcFlex3) continue;
        ++lines;
        cells = stops.Cells;
        step = TSearchBoard::Directions[d];
    }
    if (lines == 0) return -1;
    if (lines == 1)
        for (int32_t place = 0; place < 2 * length; ++place) {
            if ((cells >> place & 1u) == 0) continue;
            const int32_t offset = place < length ? place - length : place - length + 1;
            assert(board_.IsEmpty(three + offset * step));
            moves[count++] = static_cast<int16_t>(three + offset * step);
        }
    const int32_t stops = count;
    for (const int32_t cell : board_.Fours(me)) {
        if (std::find(moves, moves + stops, cell) != moves + stops) continue;
        if (count == MaxMoves) return -1;
        moves[count++] = static_cast<int16_t>(cell);
    }
    std::sort(moves + stops, moves + count);
    return count;
}

// The defender to move against the attacker's three on the cell three: a
// win score when every answer loses, else 0.
int32_t TThreatSearch::Defend(int32_t three, int32_t ply, int32_t plies, int32_t threes) {
    if (Visit()) return 0;
    const int32_t me = board_.SideToMove();
    const int32_t opp = 1 - me;
    if (board_.Fives(me).Size() > 0) return 0;
    const int32_t oppWins = board_.Fives(opp).Size();
    if (oppWins > 1) return WinIn(ply + 2);
    if (oppWins == 1) {
        TTrialMove block(board_, board_.Fives(opp).First());
        return Attack(ply + 1, plies - 1, threes, -1);
    }
    const int32_t count = DefenceMoves(three, ply);
    if (count < 0) return 0;
    int32_t slowest = WinIn(ply + 4);  // no answer: an open four, its block, the line
    for (int32_t i = 0; i < count; ++i) {
        const int32_t cell = moves_[ply][i];
        const bool four = board_.Level(cell, me) >= clFour;
        TTrialMove answer(board_, cell);
        const int32_t score = Attack(ply + 1, plies - 1, threes, four ? three : -1);
        if (score == 0) return 0;
        slowest = std::min(slowest, score);
    }
    return slowest;
}

int32_t TThreatSearch::FirstMove(int32_t threes, int32_t plies, int64_t nodes, int32_t& score) {
    assert(board_.Fives(0).Size() == 0 && board_.Fives(1).Size() == 0);
    Begin(nodes);
    plies = std::min(plies, MaxPly - 3);
    const int32_t count = AttackMoves(-1, threes, -1, 0);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t cell = moves_[0][i];
        score = TryMove(cell, 0, plies, threes, -1);
        if (score > 0) return cell;
        if (aborted_) break;
    }
    score = 0;
    return -1;
}

int32_t TThreatSearch::Wins(int32_t ply, int32_t threes, int32_t plies, int64_t nodes) {
    Begin(nodes);
    return Attack(ply, plies, threes, -1);
}

}  // namespace gridmoor
