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

TEST(SprtTest, LogLikelihoodRatioOfMixedPairs) {
    // Pairs scoring 0, 1/4, 1/2, 3/4, 1 seen 1, 2, 3, 3, 1 times: mean 5.25 / 10 = 0.525,
    // variance (0.525^2 + 2 0.275^2 + 3 0.025^2 + 3 0.225^2 + 0.475^2) / 10 = 0.080625.
    // Elo 0 against 50: s0 = 0.5, s1 = 0.5714631, so
    // LLR = 10 (0.0714631)(1.05 - 1.0714631) / (2 0.080625) = -0.0951207.
    const TSprtState state = SprtOfPairs({0.0, 50.0}, {1, 2, 3, 3, 1});
    EXPECT_NEAR(state.Llr, -0.0951207, 1e-6);
    EXPECT_NEAR(state.Lower, -Ln19, 1e-12);
    EXPECT_NEAR(state.Upper, Ln19, 1e-12);
    EXPECT_EQ(state.Verdict, TSprtVerdict::Open);
    // Elo -10 against +10: s0 = 0.4856128, s1 = 0.5143872, s0 + s1 = 1, so
    // LLR = 10 (0.0287744)(0.05) / 0.16125 = 0.0892228.
    EXPECT_NEAR(SprtOfPairs({-10.0, 10.0}, {1, 2, 3, 3, 1}).Llr, 0.0892228, 1e-6);
}

TEST(SprtTest, CrossingABoundAcceptsItsHypothesis) {
    // 2, 6, 2 pairs at 1/2, 3/4, 1: mean 0.75, variance (2 0.0625 + 2 0.0625) / 10 = 0.025,
    // LLR = 10 (0.0714631)(1.5 - 1.0714631) / 0.05 = 6.1249163.
    const TSprtState h1 = SprtOfPairs({0.0, 50.0}, {0, 0, 2, 6, 2});
    EXPECT_NEAR(h1.Llr, 6.1249163, 1e-6);
    EXPECT_EQ(h1.Verdict, TSprtVerdict::H1);
    // The mirror image: mean 0.25, LLR = 10 (0.0714631)(0.5 - 1.0714631) / 0.05 = -8.1677072.
    const TSprtState h0 = SprtOfPairs({0.0, 50.0}, {2, 6, 2, 0, 0});
    EXPECT_NEAR(h0.Llr, -8.1677072, 1e-6);
    EXPECT_EQ(h0.Verdict, TSprtVerdict::H0);
    // Wider error rates narrow the bounds: ln(0.2 / 0.9) and ln(0.8 / 0.1).
    const TSprtState loose = SprtOfPairs({0.0, 50.0, 0.1, 0.2}, {0, 0, 0, 0, 0});
    EXPECT_NEAR(loose.Lower, -1.5040774, 1e-6);
    EXPECT_NEAR(loose.Upper, 2.0794415, 1e-6);
}

TEST(SprtTest, NoDecisionWithoutSpread) {
    // Every pair the same, however many or however lopsided: the variance is 0.
    for (const TPairCounts pairs :
         {TPairCounts{0, 0, 0, 0, 0}, TPairCounts{0, 0, 0, 0, 500}, TPairCounts{0, 0, 40, 0, 0}}) {
        const TSprtState state = SprtOfPairs({0.0, 50.0}, pairs);
        EXPECT_EQ(state.Llr, 0.0);
        EXPECT_EQ(state.Verdict, TSprtVerdict::Open);
    }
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
    for (int32_t i = 0; i < 40; ++i) games.push_back(i);
    TPairSequence pairs(WholePairs(games), TSprtBounds{0.0, 50.0});
    pairs.Add(Game(40, 1));  // pair 19, ended early
    pairs.Add(Game(39, 1));
    // Pair 0 splits, every later pair engine 1 wins both: after pairs 0..k the mean is
    // (0.5 + k) / (k + 1), and the LLR first reaches ln 19 at k = 4 (LLR 3.25; 2.07 at k = 3).
    pairs.Add(Game(1, 1));
    pairs.Add(Game(2, 0));
    for (int32_t number = 3; number <= 20; ++number) pairs.Add(Game(number, 0));
    EXPECT_TRUE(pairs.Decided());
    EXPECT_EQ(pairs.Pairs(), 5);
    EXPECT_EQ(pairs.GameEnd(), 10);
    EXPECT_EQ(pairs.Counts(), (TPairCounts{0, 0, 1, 0, 4}));
    EXPECT_EQ(pairs.Sprt()->Verdict, TSprtVerdict::H1);
    EXPECT_NEAR(pairs.Sprt()->Llr, 3.2540, 1e-4);
}

TEST(ProgressLineTest, ShowsTheLlrAndItsBoundsWithTheTest) {
    TMatchTally tally;
    tally.Wins = 7;
    tally.Draws = 1;
    tally.Losses = 4;
    EXPECT_EQ(ProgressLine(tally, 200, 24.0), "games 12/200  score 7.5-4.5  about 6m16s left");
    EXPECT_EQ(ProgressLine(tally, 200, 24.0, SprtOfPairs({0.0, 50.0}, {0, 0, 2, 6, 2})),
              "games 12/200  score 7.5-4.5  LLR 6.12 (-2.94, 2.94)  about 6m16s left");
}

}  // namespace
}  // namespace gridmoor
