// Random openings: their shape, and that they depend on the match seed and the number alone.
#include <gtest/gtest.h>
#include <cstdlib>
#include <set>

#include "match/Openings.h"

namespace gridmoor {
namespace {

// Draws 200 openings per board case and checks each stone against a centred square and against the
// stones before it. A separate test compares openings and engine seeds as single arguments change.
struct TBoardCase {
    int32_t Stones, SizeY, SizeX;
};

class OpeningsTest : public ::testing::TestWithParam<TBoardCase> {};

TEST_P(OpeningsTest, StonesLieInTheCentreAndNoTwoOfOneSideTouch) {
    const TBoardCase c = GetParam();
    const int32_t side = OpeningAreaSide(c.Stones);
    for (int32_t index = 0; index < 200; ++index) {
        const TOpening opening = RandomOpening(7, index, c.Stones, c.SizeY, c.SizeX);
        ASSERT_EQ(static_cast<int32_t>(opening.Stones.size()), c.Stones);
        std::set<std::pair<int32_t, int32_t>> cells;
        for (size_t i = 0; i < opening.Stones.size(); ++i) {
            const TCellPos s = opening.Stones[i];
            // The area is half-open and its offset rounds down: a side of 5 on 20 rows gives (20 -
            // 5) / 2 = 7, so rows 7 to 11 pass.
            EXPECT_GE(s.Row, (c.SizeY - side) / 2);
            EXPECT_LT(s.Row, (c.SizeY - side) / 2 + side);
            EXPECT_GE(s.Col, (c.SizeX - side) / 2);
            EXPECT_LT(s.Col, (c.SizeX - side) / 2 + side);
            EXPECT_TRUE(cells.insert({s.Row, s.Col}).second) << "a cell twice";
            // Sides alternate by index, so stone 5 is compared with stones 1 and 3 only; stones of
            // opposite sides may touch.
            for (size_t j = i % 2; j < i; j += 2) {
                const TCellPos o = opening.Stones[j];
                EXPECT_FALSE(std::abs(o.Row - s.Row) <= 1 && std::abs(o.Col - s.Col) <= 1)
                    << "opening " << index << ": stones " << j << " and " << i << " touch";
            }
        }
    }
}

// Zero stones must give an empty opening, and the 16 by 64 board can expose rows and columns that
// were swapped.
INSTANTIATE_TEST_SUITE_P(Boards, OpeningsTest,
                         ::testing::Values(TBoardCase{3, 20, 20}, TBoardCase{0, 20, 20},
                                           TBoardCase{8, 16, 64}, TBoardCase{32, 32, 32}));

TEST(OpeningsSeedTest, SameSeedAndNumberSameOpening) {
    EXPECT_EQ(RandomOpening(5, 3, 3, 20, 20).Stones, RandomOpening(5, 3, 3, 20, 20).Stones);
    // The key keeps the order of the stones, so the same cells placed in another order count as a
    // different opening.
    std::set<std::vector<std::pair<int32_t, int32_t>>> seen;
    for (int32_t index = 0; index < 50; ++index) {
        std::vector<std::pair<int32_t, int32_t>> key;
        for (const TCellPos s : RandomOpening(5, index, 3, 20, 20).Stones) {
            key.push_back({s.Row, s.Col});
        }
        seen.insert(key);
    }
    EXPECT_GT(seen.size(), 40u);  // 25 * 24 * 23 choices at most: few repeats
    EXPECT_NE(RandomOpening(5, 0, 3, 20, 20).Stones, RandomOpening(6, 0, 3, 20, 20).Stones);
    EXPECT_NE(EngineSeed(5, 0, 0), EngineSeed(5, 0, 1));
    EXPECT_NE(EngineSeed(5, 0, 0), EngineSeed(5, 1, 0));
    // Below 2^31 the seed also fits a signed 32-bit integer.
    EXPECT_LT(EngineSeed(5, 0, 0), 1u << 31);
}

}  // namespace
}  // namespace gridmoor
