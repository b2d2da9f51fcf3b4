#include "search/MoveGeneration.h"

#include <algorithm>

namespace gridmoor {

namespace {

int32_t ScoreCell(const TSearchBoard& board, const TSearchParameters& params,
                  const int32_t* history, int32_t cell, int32_t me) {
    const int32_t opp = 1 - me;
    int32_t score =
        params.AttackBonus[board.Level(cell, me)] + params.DefenceBonus[board.Level(cell, opp)];
    for (int32_t d = 0; d < 4; ++d)
        score += params.OwnLineOrder * params.LineValue[board.Class(cell, d, me)] +
                 params.OtherLineOrder * params.LineValue[board.Class(cell, d, opp)];
    return score + history[cell] / params.HistoryDivisor;
}

// Whether our stone on cell leaves the other side no open four or two fours
// to make: tried on the board and taken back.
bool Stops(TSearchBoard& board, int32_t cell) {
    const int32_t opp = 1 - board.SideToMove();
    TTrialMove trial(board, cell);
    return board.CountAtLeast(opp, clFlex4) == 0;
}

// The other side's first cell of an open four or two fours.
int32_t ThreatCell(const TSearchBoard& board, int32_t opp) {
    for (const int32_t cell : board.Fours(opp))
        if (board.Level(cell, opp) >= clFlex4) return cell;
    return -1;
}

// The cells that stop the other side's open-four threats: each one must
// change the class of the threat's cell, so it lies on one of its four
// lines within a line's length, and it is a cell where the other side would
// make a four on that line; only those are tried. At most
// 4 * 2 * SearchMaxConnect + 1.
int32_t Defences(TSearchBoard& board, int16_t* cells) {
    const int32_t opp = 1 - board.SideToMove();
    const int32_t threat = ThreatCell(board, opp);
    int32_t count = 0;
    if (threat < 0) return 0;
    if (Stops(board, threat)) cells[count++] = static_cast<int16_t>(threat);
    for (int32_t d = 0; d < 4; ++d)
        for (int32_t sign = -1; sign <= 1; sign += 2)
            for (int32_t k = 1; k <= board.Connect(); ++k) {
                const int32_t q = threat + sign * k * TSearchBoard::Directions[d];
                if (board.Stone(q) == TSearchBoard::Wall) break;
                if (board.IsEmpty(q) && board.Class(q, d, opp) >= lcBlock4 && Stops(board, q))
                    cells[count++] = static_cast<int16_t>(q);
            }
    return count;
}

// The old answer to an open four, kept for a position where nothing stops
// it: one of the cells where the other side makes a four.
bool MakesTheirFour(const TSearchBoard& board, int32_t cell, int32_t me) {
    for (int32_t d = 0; d < 4; ++d)
        if (board.Class(cell, d, 1 - me) >= lcBlock4) return true;
    return false;
}

struct TThreats {
    bool MustBlock;   // the other side has a line to complete
    bool Threatened;  // it has an open four or two fours to make
};

TThreats ThreatsOf(const TSearchBoard& board) {
    const int32_t opp = 1 - board.SideToMove();
    const bool mustBlock = board.Fives(opp).Size() > 0;
    return {mustBlock, !mustBlock && board.CountAtLeast(opp, clFlex4) > 0};
}

bool Contains(const int16_t* cells, int32_t count, int32_t cell) {
    return std::find(cells, cells + count, static_cast<int16_t>(cell)) != cells + count;
}

// Against an open-four threat: the cells that stop it and our own fours,
// which gain a tempo; where none is, the cells where the other side makes a
// four, since the position is lost whatever we play.
int32_t ThreatAnswers(TSearchBoard& board, const TSearchParameters& params, const int32_t* history,
                      int32_t skip, TScoredMove* moves) {
    const int32_t me = board.SideToMove();
    int16_t defences[4 * 2 * SearchMaxConnect + 1];
    const int32_t defenceCount = Defences(board, defences);
    int32_t count = 0;
    for (int32_t i = 0; i < defenceCount; ++i)
        if (defences[i] != skip)
            moves[count++] = {defences[i], ScoreCell(board, params, history, defences[i], me)};
    for (const int32_t cell : board.Fours(me))
        if (cell != skip && !Contains(defences, defenceCount, cell))
            moves[count++] = {cell, ScoreCell(board, params, history, cell, me)};
    if (count > 0 || defenceCount > 0) return count;
    const auto area = board.Area();
    for (int32_t r = area.Top; r <= area.Bottom; ++r)
        for (int32_t c = area.Left; c <= area.Right; ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (board.IsEmpty(cell) && board.Near(cell) && cell != skip &&
                MakesTheirFour(board, cell, me))
                moves[count++] = {cell, ScoreCell(board, params, history, cell, me)};
        }
    return count;
}

}  // namespace

int32_t GenerateMoves(TSearchBoard& board, const TSearchParameters& params, const int32_t* history,
                      int32_t skip, bool limitWidth, TScoredMove* moves) {
    const int32_t me = board.SideToMove();
    const TThreats threats = ThreatsOf(board);
    auto better = [](const TScoredMove& a, const TScoredMove& b) { return a.Score > b.Score; };
    if (threats.Threatened) {
        const int32_t count = ThreatAnswers(board, params, history, skip, moves);
        std::sort(moves, moves + count, better);
        return count;
    }
    int32_t count = 0;
    const auto area = board.Area();
    for (int32_t r = area.Top; r <= area.Bottom; ++r)
        for (int32_t c = area.Left; c <= area.Right; ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!board.IsEmpty(cell) || !board.Near(cell) || cell == skip) continue;
            if (threats.MustBlock && board.Level(cell, 1 - me) != clWin) continue;
            moves[count++] = {cell, ScoreCell(board, params, history, cell, me)};
        }
    const int32_t width = params.BranchWidth - (skip >= 0 ? 1 : 0);
    if (limitWidth && !threats.MustBlock && count > width) {
        std::partial_sort(moves, moves + width, moves + count, better);
        return width;
    }
    std::sort(moves, moves + count, better);
    return count;
}

bool TMovePicker::IsCandidate(int32_t cell) const {
    if (cell < 0 || cell >= TSearchBoard::CellCount || !board_.IsEmpty(cell)) return false;
    const int32_t me = board_.SideToMove();
    const TThreats threats = ThreatsOf(board_);
    if (threats.MustBlock) return board_.Near(cell) && board_.Level(cell, 1 - me) == clWin;
    if (threats.Threatened) return board_.Level(cell, me) >= clFour || Stops(board_, cell);
    return board_.Near(cell);
}

int32_t TMovePicker::Next() {
    if (stage_ == 0) {
        stage_ = 1;
        if (IsCandidate(ttMove_)) {
            triedTableMove_ = true;
            return ttMove_;
        }
    }
    if (stage_ == 1) {
        stage_ = 2;
        count_ = GenerateMoves(board_, params_, history_, triedTableMove_ ? ttMove_ : -1,
                               limitWidth_, moves_);
    }
    return next_ < count_ ? moves_[next_++].Cell : -1;
}

}  // namespace gridmoor
