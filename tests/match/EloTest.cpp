// The score, the Elo difference and its interval, against figures worked out by hand.
#include <gtest/gtest.h>
#include <cmath>

#include "match/Elo.h"

namespace gridmoor {
namespace {

TEST(EloTest, LogisticTransformOfKnownScores) {
    EXPECT_DOUBLE_EQ(EloOfScore(0.5), 0.0);
    EXPECT_NEAR(EloOfScore(0.75), 190.8485, 1e-4);  // 400 log10(3)
    EXPECT_NEAR(EloOfScore(0.25), -190.8485, 1e-4);
    EXPECT_NEAR(EloOfScore(10.0 / 11.0), 400.0, 1e-9);  // odds of 10 to 1
    EXPECT_TRUE(std::isinf(EloOfScore(1.0)) && EloOfScore(1.0) > 0);
    EXPECT_TRUE(std::isinf(EloOfScore(0.0)) && EloOfScore(0.0) < 0);
}

TEST(EloTest, IntervalCountsDrawsInThePerGameVariance) {
    // 60 wins, 20 draws, 20 losses: score 0.7, per-game variance
    // (60 * 0.3^2 + 20 * 0.2^2 + 20 * 0.7^2) / 100 = 0.16, standard error 0.04.
    const TEloEstimate e = EstimateElo(60, 20, 20);
    EXPECT_DOUBLE_EQ(e.Score, 0.7);
    EXPECT_NEAR(e.Elo, 147.1907, 1e-4);
    EXPECT_NEAR(e.Low, EloOfScore(0.7 - 1.959964 * 0.04), 1e-3);
    EXPECT_NEAR(e.Low, 86.2250, 1e-3);
    EXPECT_NEAR(e.High, 218.2518, 1e-3);
}

TEST(EloTest, EvenScoreGivesASymmetricInterval) {
    // 10 wins, 10 losses: variance 0.25, margin 1.96 * sqrt(0.25 / 20) = 0.2191.
    const TEloEstimate e = EstimateElo(10, 0, 10);
    EXPECT_DOUBLE_EQ(e.Elo, 0.0);
    EXPECT_NEAR(e.High, 163.3214, 1e-3);
    EXPECT_NEAR(e.Low, -163.3214, 1e-3);
    // All draws: no spread at all.
    const TEloEstimate draws = EstimateElo(0, 8, 0);
    EXPECT_DOUBLE_EQ(draws.Low, 0.0);
    EXPECT_DOUBLE_EQ(draws.High, 0.0);
}

TEST(EloTest, ClearSweepHasAnOpenUpperEnd) {
    const TEloEstimate e = EstimateElo(5, 0, 0);
    EXPECT_DOUBLE_EQ(e.Score, 1.0);
    EXPECT_TRUE(std::isinf(e.Elo));
    EXPECT_TRUE(std::isinf(e.Low) && e.Low > 0);  // no spread: every game the same
    const TEloEstimate mixed = EstimateElo(9, 0, 1);
    EXPECT_TRUE(std::isinf(mixed.High));  // 0.9 + 1.96 * 0.0949 is above 1
    EXPECT_NEAR(mixed.Low, EloOfScore(0.9 - 1.959964 * 0.3 / std::sqrt(10.0)), 1e-3);
}

TEST(EloTest, PairIntervalFromTheSpreadOfPairScores) {
    // Pairs at 0, 1/4, 1/2, 3/4, 1 seen 1, 2, 3, 3, 1 times: mean 0.525, variance 0.080625,
    // standard error sqrt(0.080625 / 10) = 0.0897915, margin 0.1759892.
    const TEloEstimate e = EstimatePairElo({1, 2, 3, 3, 1});
    EXPECT_DOUBLE_EQ(e.Score, 0.525);
    EXPECT_NEAR(e.Elo, 17.3863, 1e-4);
    EXPECT_NEAR(e.Low, -108.2930, 1e-3);  // EloOfScore(0.3490108)
    EXPECT_NEAR(e.High, 148.0088, 1e-3);  // EloOfScore(0.7009892)
    // Ten pairs split 1-1 are twenty games at 50%: the game-level interval is +-163 Elo,
    // but pairs without spread leave none.
    const TEloEstimate even = EstimatePairElo({0, 0, 10, 0, 0});
    EXPECT_DOUBLE_EQ(even.Low, 0.0);
    EXPECT_DOUBLE_EQ(even.High, 0.0);
}

}  // namespace
}  // namespace gridmoor
