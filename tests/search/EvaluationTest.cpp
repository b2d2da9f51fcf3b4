// The evaluation by cell combinations: the seed tables give the line-class sum
// the evaluation was before (each side's classes by its line values, the side
// to move's by six eighths, the other's by five), and the combinations number
// the multisets of four classes, whatever their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "search/CellCombination.h"
#include "search/Evaluation.h"
#include "search/Random.h"
#include "search/SearchBoard.h"

namespace gridmoor {
namespace {

// The evaluation as a sum of line classes, from the board's class counts.
int32_t LineSumEvaluation(const TSearchBoard& board, const TSearchParameters& params) {
    const int32_t me = board.SideToMove();
    int32_t potential[2] = {};
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t c = lcBlock1; c < lcCount; ++c)
            potential[side] += board.ClassCount(side, TLineClass(c)) * params.LineValue[c];
    int32_t score = (potential[me] * 6 - potential[1 - me] * 5) / 8;
    if (board.CountAtLeast(1 - me, clFour) == 0 && board.CountAtLeast(me, clDoubleThree) > 0)
        score += params.ThreatBonus;
    if (board.CountAtLeast(me, clFour) == 0 && board.CountAtLeast(1 - me, clDoubleThree) > 0)
        score -= params.ThreatPenalty;
    return score;
}

TEST(Evaluation, SeedTablesGiveTheLineClassSum) {
    auto seed = std::make_unique<TSearchParameters>();
    const int32_t odd[lcCount] = {0, 3, -7, 9, 20, 31, 70, 61, 150, 400};  // negatives truncate
    std::copy(odd, odd + lcCount, seed->LineValue);
    seed->CellOwn = LineSumTable(seed->LineValue, 6);
    seed->CellOther = LineSumTable(seed->LineValue, 5);
    seed->ThreatPenalty = 500;
    seed->FirstMoverBonus = 0;
    auto board = std::make_unique<TSearchBoard>(1);
    board->SetCellValues(*seed);
    TSearchRandom random(17);
    int32_t threats = 0;
    for (const int32_t connect : {5, 6, 8}) {
        board->Reset(32, 32, connect);
        for (int32_t i = 0; i < 90; ++i) {
            int32_t cell = 0;
            do {
                cell = TSearchBoard::CellOf(8 + static_cast<int32_t>(random.Next() % 16),
                                            8 + static_cast<int32_t>(random.Next() % 16));
            } while (!board->IsEmpty(cell) || board->Level(cell, board->SideToMove()) == clWin);
            board->Play(cell);
            ASSERT_EQ(Evaluate(*board, *seed), LineSumEvaluation(*board, *seed))
                << "lines of " << connect << ", move " << i;
            threats += board->CountAtLeast(0, clDoubleThree) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(threats, 0);  // the threat terms were met too
}

TEST(CellCombination, NumbersEachMultisetOnce) {
    std::set<int32_t> seen;
    for (int32_t index = 0; index < ClassIndexCount; ++index) {
        const int32_t combination = CombinationOf(index);
        ASSERT_GE(combination, 0);
        ASSERT_LT(combination, CombinationCount);
        seen.insert(combination);
        // the digits of the index, sorted, are the combination's classes
        int32_t digits[4];
        for (int32_t k = 0, rest = index; k < 4; ++k, rest /= lcCount) digits[k] = rest % lcCount;
        std::sort(digits, digits + 4);
        const TCombinationClasses classes = ClassesOf(combination);
        for (int32_t k = 0; k < 4; ++k) ASSERT_EQ(classes.Class[k], digits[k]) << index;
    }
    EXPECT_EQ(seen.size(), size_t(CombinationCount));
    EXPECT_EQ(CombinationOf(0), 0);  // no line at all is the first
}

}  // namespace
}  // namespace gridmoor
