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

// Whether a cell answers the other side's open four: one of its blocks, or
// a four of our own, which must be answered first.
bool AnswersFour(const TSearchBoard& board, int32_t cell, int32_t me) {
    if (board.Level(cell, me) >= clFour) return true;
    for (int32_t d = 0; d < 4; ++d)
        if (board.Class(cell, d, 1 - me) >= lcBlock4) return true;
    return false;
}

TNodeThreats ThreatsOf(const TSearchBoard& board) {
    const int32_t opp = 1 - board.SideToMove();
    const bool mustBlock = board.Fives(opp).Size() > 0;
    const bool threatened = !mustBlock && board.CountAtLeast(opp, clFlex4) > 0;
    const int32_t fourThrees =
        board.CountAtLeast(opp, clFourThree) - board.CountAtLeast(opp, clFlex4);
    const int32_t doubleThrees =
        board.CountAtLeast(opp, clDoubleThree) - board.CountAtLeast(opp, clFour);
    const bool combined = !mustBlock && !threatened && fourThrees + doubleThrees > 0;
    return {mustBlock, threatened, combined, fourThrees > 0};
}

bool AddAnswer(TCombinationAnswers& answers, int32_t cell) {
    int16_t* end = answers.Cells + answers.Count;
    if (std::find(answers.Cells, end, cell) != end) return true;
    if (answers.Count == TCombinationAnswers::Capacity) return false;
    answers.Cells[answers.Count++] = static_cast<int16_t>(cell);
    return true;
}

// The other side's cells of a four-three or two threes and the stops of each
// three or four a stone there makes; Count -1 when they do not fit.
void FindAnswers(const TSearchBoard& board, TStopTable* table, TCombinationAnswers& answers) {
    const int32_t opp = 1 - board.SideToMove();
    const int32_t length = board.Connect();
    answers.Found = true;
    answers.Count = 0;
    const auto area = board.Area();
    for (int32_t r = area.Top; r <= area.Bottom; ++r)
        for (int32_t c = area.Left; c <= area.Right; ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            const TCellLevel level = board.Level(cell, opp);
            if (!board.IsEmpty(cell) || (level != clDoubleThree && level != clFourThree)) continue;
            bool fits = AddAnswer(answers, cell);
            for (int32_t d = 0; d < 4 && fits; ++d) {
                const uint32_t code = board.Code(cell, d, opp);
                const TLineStops stops =
                    table != nullptr ? table->Stops(code, length) : StopsOfCode(code, length);
                if (stops.Class != lcFlex3 && stops.Class != lcBlock4) continue;
                for (int32_t place = 0; place < 2 * length && fits; ++place)
                    if ((stops.Cells >> place & 1u) != 0) {
                        const int32_t offset = place < length ? place - length : place - length + 1;
                        fits = AddAnswer(answers, cell + offset * TSearchBoard::Directions[d]);
                    }
            }
            if (!fits) {
                answers.Count = -1;
                return;
            }
        }
}

// Whether a cell answers the other side's cells of a four-three or two
// threes: one of their answers, a four of our own, or, where none is a
// four-three, a three of our own, which makes an open four first.
bool AnswersCombination(const TSearchBoard& board, TNodeThreats threats,
                        const TCombinationAnswers& answers, int32_t cell, int32_t me) {
    if (answers.Count < 0) return true;
    const TCellLevel own = board.Level(cell, me);
    if (own >= clFour || (!threats.FourThree && own >= clThree)) return true;
    const int16_t* end = answers.Cells + answers.Count;
    return std::find(answers.Cells, end, cell) != end;
}

bool Answers(const TSearchBoard& board, TNodeThreats threats, const TCombinationAnswers& answers,
             int32_t cell) {
    const int32_t me = board.SideToMove();
    if (threats.MustBlock) return board.Level(cell, 1 - me) == clWin;
    if (threats.Combined) return AnswersCombination(board, threats, answers, cell, me);
    return !threats.Threatened || AnswersFour(board, cell, me);
}

// The moves as GenerateMoves, with the answers found already where the
// other side has cells of a four-three or two threes.
int32_t Generate(const TSearchBoard& board, const TSearchParameters& params, const int32_t* history,
                 int32_t skip, int32_t width, TScoredMove* moves, TNodeThreats threats,
                 const TCombinationAnswers& answers) {
    const int32_t me = board.SideToMove();
    int32_t count = 0;
    const auto area = board.Area();
    for (int32_t r = area.Top; r <= area.Bottom; ++r)
        for (int32_t c = area.Left; c <= area.Right; ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!board.IsEmpty(cell) || !board.Near(cell) || cell == skip) continue;
            if (!Answers(board, threats, answers, cell)) continue;
            moves[count++] = {cell, ScoreCell(board, params, history, cell, me)};
        }
    auto better = [](const TScoredMove& a, const TScoredMove& b) { return a.Score > b.Score; };
    const int32_t generated = width - (skip >= 0 ? 1 : 0);
    if (width > 0 && !threats.MustBlock && !threats.Threatened && count > generated) {
        std::partial_sort(moves, moves + generated, moves + count, better);
        return generated;
    }
    std::sort(moves, moves + count, better);
    return count;
}

}  // namespace

int32_t GenerateMoves(const TSearchBoard& board, const TSearchParameters& params,
                      const int32_t* history, int32_t skip, int32_t width, TScoredMove* moves,
                      TStopTable* stops) {
    const TNodeThreats threats = ThreatsOf(board);
    TCombinationAnswers answers;
    if (threats.Combined) FindAnswers(board, stops, answers);
    return Generate(board, params, history, skip, width, moves, threats, answers);
}

int32_t BranchWidthAt(const TSearchParameters& params, int32_t depth) {
    return params.BranchWidth + params.WidthPerPly * std::max(depth - params.WidthDepth, 0);
}

// The node's threats, with the answers to cells of a four-three or two
// threes found once.
TNodeThreats TMovePicker::Threats() {
    const TNodeThreats threats = ThreatsOf(board_);
    if (threats.Combined && !answers_.Found) FindAnswers(board_, &stops_, answers_);
    return threats;
}

bool TMovePicker::IsCandidate(int32_t cell) {
    if (cell < 0 || cell >= TSearchBoard::CellCount || !board_.IsEmpty(cell) || !board_.Near(cell))
        return false;
    return Answers(board_, Threats(), answers_, cell);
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
        count_ = Generate(board_, params_, history_, triedTableMove_ ? ttMove_ : -1, width_, moves_,
                          Threats(), answers_);
    }
    return next_ < count_ ? moves_[next_++].Cell : -1;
}

}  // namespace gridmoor
