// The strong level's parameter table as text: what it writes reads back the
// same, a line changes only what it names, and a faulty text changes nothing.
// The reduction table made from it reduces only late moves, by even plies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "search/SearchParameters.h"

namespace gridmoor {
namespace {

// The two texts are compared because that covers every entry the writer puts out, while the three
// direct checks catch a value that writer and reader would both lose.
TEST(SearchParameters, TextReadsBackToTheSameTable) {
    TSearchParameters changed;
    changed.LineValue[lcFlex3] = 77;
    changed.DefenceBonus[3] = -5;
    changed.BranchWidth = 30;
    // The last index is 714, as the table holds 715 values, so a table cut short on either way
    // shows here.
    changed.CellOther.Value[CombinationCount - 1] = -12345;
    const std::string text = ParametersText(changed);
    TSearchParameters read;
    std::string error;
    ASSERT_TRUE(ReadParameters(text, read, error)) << error;
    EXPECT_EQ(ParametersText(read), text);
    EXPECT_EQ(read.LineValue[lcFlex3], 77);
    EXPECT_EQ(read.DefenceBonus[3], -5);
    EXPECT_EQ(read.CellOther.Value[CombinationCount - 1], -12345);
}

// The text mixes a comment, an empty line, a CRLF ending, leading spaces and a tab as separator,
// and the reader must take them all.
TEST(SearchParameters, NamedEntriesChangeTheRestStays) {
    TSearchParameters read;
    std::string error;
    ASSERT_TRUE(
        ReadParameters("# a tuner's result\n\nBranchWidth 20\r\n  ThreatBonus\t7\n", read, error))
        << error;
    TSearchParameters expected;
    expected.BranchWidth = 20;
    expected.ThreatBonus = 7;
    EXPECT_EQ(read.ThreatBonus, 7);
    EXPECT_EQ(ParametersText(read), ParametersText(expected));
}

// Error is compared whole, so a change to a message's wording or line number must be made here
// too.
struct TBadText {
    const char* Text;
    const char* Error;
};

class BadParameters : public testing::TestWithParam<TBadText> {};

// In the case with two lines the first is valid and the second is not: BranchWidth must still be 9
// afterwards, not 20, so no line may take effect before the whole text has passed.
TEST_P(BadParameters, AreRefusedWithTheirLineAndChangeNothing) {
    TSearchParameters read;
    read.BranchWidth = 9;
    const std::string before = ParametersText(read);
    std::string error;
    EXPECT_FALSE(ReadParameters(GetParam().Text, read, error));
    EXPECT_EQ(error, GetParam().Error);
    EXPECT_EQ(ParametersText(read), before);
}

TEST(ReductionTable, LateMovesLoseEvenPliesGrowingWithDepthAndPlace) {
    TSearchParameters gentle;
    gentle.ReductionDepth = 4;
    gentle.ReductionMove = 6;
    gentle.ReductionBase = 0;
    gentle.ReductionDivisor = 400;
    TSearchParameters harsh;
    harsh.ReductionDepth = 1;
    harsh.ReductionMove = 1;
    harsh.ReductionBase = 150;
    harsh.ReductionDivisor = 50;
    constexpr int32_t Last = TReductionTable::Size - 1;
    for (const TSearchParameters& p : {TSearchParameters{}, gentle, harsh}) {
        SCOPED_TRACE(testing::Message() << "from depth " << p.ReductionDepth);
        TReductionTable table;
        table.Make(p);
        for (int32_t depth = 0; depth <= Last; ++depth)
            for (int32_t move = 0; move <= Last; ++move) {
                const int32_t plies = table.Plies(depth, move);
                EXPECT_EQ(plies % 2, 0) << depth << " " << move;
                // Either limit alone rules a reduction out: with gentle, depth 3 gives 0 for every
                // move, and so does move 5 at every depth.
                const bool early = depth < p.ReductionDepth || move < p.ReductionMove;
                EXPECT_TRUE(!early || plies == 0) << depth << " " << move;
                // Comparing neighbours is enough to show growth over the whole table; at 0 the
                // entry is compared with itself.
                EXPECT_GE(plies, table.Plies(std::max(depth - 1, 0), move));
                EXPECT_GE(plies, table.Plies(depth, std::max(move - 1, 0)));
            }
        // A table of zeros would pass all the checks in the loops, so one real reduction is
        // required.
        EXPECT_GT(table.Plies(Last, Last), 0);
        EXPECT_EQ(table.Plies(500, 900), table.Plies(Last, Last));
    }
}

// 99999999999 does not fit 32 bits and is reported as no whole number, not as out of range.
// CellOther 70000 also lacks 714 values, yet the range error is expected, so a value's range is
// checked before the count.
INSTANTIATE_TEST_SUITE_P(
    Text, BadParameters,
    testing::Values(
        TBadText{"BranchWidth 20\nWidth 3", "line 2: unknown name 'Width'"},
        TBadText{"ThreatBonus", "line 1: ThreatBonus needs 1 whole numbers"},
        TBadText{"ThreatBonus 6x", "line 1: ThreatBonus needs 1 whole numbers"},
        TBadText{"ThreatBonus 99999999999", "line 1: ThreatBonus needs 1 whole numbers"},
        TBadText{"LineValue 1 2 3", "line 1: LineValue needs 10 whole numbers"},
        TBadText{"ThreatBonus 6 7", "line 1: ThreatBonus has too many values"},
        TBadText{"BranchWidth 0", "line 1: BranchWidth takes values from 1 to 400"},
        TBadText{"CellOwn 1 2", "line 1: CellOwn needs 715 whole numbers"},
        TBadText{"CellOther 70000", "line 1: CellOther takes values from -65536 to 65536"},
        TBadText{"HistoryDivisor -1", "line 1: HistoryDivisor takes values from 1 to 1048576"}));

}  // namespace
}  // namespace gridmoor
