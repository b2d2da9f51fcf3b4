// The test over game pairs against figures worked out by hand.
#include <gtest/gtest.h>
#include <cmath>

#include "match/MatchTable.h"
#include "match/PairSequence.h"
#include "match/Sprt.h"

namespace gridmoor {
namespace {

constexpr double Ln19 = 2.9444389791664403;  // ln(0.95 / 0.05)

TEST(SprtTest, ExpectedScoreOfAnEloDifference) {
    EXPECT_DOUBLE_EQ(ScoreOfElo(0.0), 0.5);
    EXPECT_NEAR(ScoreOfElo(50.0), 0.5714631, 1e-7);  // 1 / (1 + 10^-0.125)
    EXPECT_NEAR(ScoreOfElo(400.0), 10.0 / 11.0, 1e-12);
    EXPECT_NEAR(ScoreOfElo(-190.8485), 0.25, 1e-6);
}

struct TLlrCase {
    TPairCounts Pairs;
    double Elo0, Elo1;
    double Llr;
    TSprtVerdict Verdict;
};

// The generalised test over the pentanomial line, empty bins counted 1/1000. The quadratic
// approximation gave 14.05 (H1) for the first case, 6.12 (H1) for {0, 0, 2, 6, 2}, and no
// decision ever where every pair is won; near the bounds, with many pairs, the two agree
// (3.99 for the last case).
TEST(SprtTest, LogLikelihoodRatioOfThePentanomialLine) {
    const TSprtVerdict open = TSprtVerdict::Open;
    const TLlrCase cases[] = {
        {{1, 0, 0, 0, 15}, 0, 100, 3.3762945, TSprtVerdict::H1},
        {{0, 0, 0, 0, 22}, 0, 50, 2.9392671, open},  // every pair won: H1 at the 23rd
        {{0, 0, 0, 0, 23}, 0, 50, 3.0728589, TSprtVerdict::H1},
        {{23, 0, 0, 0, 0}, 0, 50, -3.5476487, TSprtVerdict::H0},
        {{0, 0, 1, 0, 0}, 0, 50, -0.1491346, open},
        {{1, 2, 3, 3, 1}, 0, 50, -0.0981025, open},
        {{1, 2, 3, 3, 1}, -10, 10, 0.0873804, open},
        {{0, 0, 2, 6, 2}, 0, 50, 1.3356461, open},
        {{2, 6, 2, 0, 0}, 0, 50, -1.5421792, open},
        {{40, 150, 300, 200, 60}, 0, 10, 3.9427667, TSprtVerdict::H1},
    };
    for (const TLlrCase& c : cases) {
        const TSprtState state = SprtOfPairs({c.Elo0, c.Elo1}, c.Pairs);
        EXPECT_NEAR(state.Llr, c.Llr, 1e-6) << c.Pairs[0] << " " << c.Pairs[4] << " " << c.Elo1;
        EXPECT_EQ(state.Verdict, c.Verdict) << c.Pairs[0] << " " << c.Pairs[4] << " " << c.Elo1;
        EXPECT_NEAR(state.Lower, -Ln19, 1e-12);
        EXPECT_NEAR(state.Upper, Ln19, 1e-12);
    }
    // Mirrored pairs and bounds give the opposite LLR.
    EXPECT_NEAR(SprtOfPairs({-50.0, 0.0}, {15, 0, 0, 0, 1}).Llr,
                -SprtOfPairs({0.0, 50.0}, {1, 0, 0, 0, 15}).Llr, 1e-9);
}

TEST(SprtTest, BoundsFollowTheErrorRates) {
    // ln(0.2 / 0.9) and ln(0.8 / 0.1); no pairs, no evidence.
    const TSprtState loose = SprtOfPairs({0.0, 50.0, 0.1, 0.2}, {0, 0, 0, 0, 0});
    EXPECT_NEAR(loose.Lower, -1.5040774, 1e-6);
    EXPECT_NEAR(loose.Upper, 2.0794415, 1e-6);
    EXPECT_EQ(loose.Llr, 0.0);
    EXPECT_EQ(loose.Verdict, TSprtVerdict::Open);
}

TGameResult Game(int32_t number, int32_t winner) {
    TGameResult result;
    result.Number = number;
    result.Winner = winner;
    return result;
}

// Pairs count in pair order, whatever order their games end in; a lone last game never counts.
TEST(PairSequenceTest, CountsWholePairsInPairOrder) {
    const std::vector<int32_t> games{0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(WholePairs(games), (std::vector<int32_t>{0, 1, 2}));
    TPairSequence pairs(WholePairs(games), std::nullopt);
    pairs.Add(Game(7, 0));   // the lone game 7
    pairs.Add(Game(4, -1));  // pair 1: a draw and a win of engine 1
    pairs.Add(Game(3, 0));
    EXPECT_EQ(pairs.Pairs(), 0);  // pair 0 is not in yet
    pairs.Add(Game(1, 1));        // pair 0: engine 1 loses, then wins
    pairs.Add(Game(2, 0));
    EXPECT_EQ(pairs.Pairs(), 2);
    pairs.Add(Game(5, 1));
    pairs.Add(Game(6, 1));
    EXPECT_EQ(pairs.Pairs(), 3);
    EXPECT_EQ(pairs.Counts(), (TPairCounts{1, 0, 1, 1, 0}));
    EXPECT_FALSE(pairs.Sprt().has_value());
    EXPECT_FALSE(pairs.Decided());
}

// The sequence ends at the pair that crosses a bound: later games are left out even when
// they ended first.
TEST(PairSequenceTest, StopsAtTheDecidingPair) {
    std::vector<int32_t> games;
    for (int32_t i = 0; i < 60; ++i) games.push_back(i);
    TPairSequence pairs(WholePairs(games), TSprtBounds{0.0, 50.0});
    pairs.Add(Game(60, 1));  // pair 29, ended early
    pairs.Add(Game(59, 1));
    // Pair 0 splits, every later pair engine 1 wins both: the LLR of {0, 0, 1, 0, k} first
    // reaches ln 19 at k = 22 (3.0727; 2.9391 at k = 21).
    pairs.Add(Game(1, 1));
    pairs.Add(Game(2, 0));
    for (int32_t number = 3; number <= 58; ++number) pairs.Add(Game(number, 0));
    EXPECT_TRUE(pairs.Decided());
    EXPECT_EQ(pairs.Pairs(), 23);
    EXPECT_EQ(pairs.GameEnd(), 46);
    EXPECT_EQ(pairs.Counts(), (TPairCounts{0, 0, 1, 0, 22}));
    EXPECT_EQ(pairs.Sprt()->Verdict, TSprtVerdict::H1);
    EXPECT_NEAR(pairs.Sprt()->Llr, 3.0727101, 1e-6);
}

TEST(ProgressLineTest, ShowsTheLlrAndItsBoundsWithTheTest) {
    TMatchTally tally;
    tally.Wins = 7;
    tally.Draws = 1;
    tally.Losses = 4;
    EXPECT_EQ(ProgressLine(tally, 200, 24.0), "games 12/200  score 7.5-4.5  about 6m16s left");
    EXPECT_EQ(ProgressLine(tally, 200, 24.0, SprtOfPairs({0.0, 50.0}, {0, 0, 2, 6, 2})),
              "games 12/200  score 7.5-4.5  LLR 1.34 (-2.94, 2.94)  about 6m16s left");
}

}  // namespace
}  // namespace gridmoor
