// The fit of the evaluation: the features give Evaluate's number, and on
// positions labelled by a known table the fit finds that table's predictions
// again from another start (and, labelled without noise, its weights).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "search/Evaluation.h"
#include "search/Random.h"
#include "search/SearchBoard.h"
#include "tune/Texel.h"

namespace gridmoor {
namespace {

// Random stones around the centre of a 20x20 board, lines of five, none completing a line.
void RandomPosition(TSearchRandom& random, TSearchBoard& board) {
    board.Reset(20, 20, 5);
    const int32_t stones = 6 + static_cast<int32_t>(random.Next() % 20);
    while (board.MoveCount() < stones) {
        const int32_t cell = TSearchBoard::CellOf(5 + static_cast<int32_t>(random.Next() % 10),
                                                  5 + static_cast<int32_t>(random.Next() % 10));
        if (board.IsEmpty(cell) && board.Level(cell, board.SideToMove()) != clWin) board.Play(cell);
    }
}

TSearchParameters KnownTable() {
    TSearchParameters params;
    const int32_t values[lcCount] = {0, 3, 5, 9, 20, 30, 70, 60, 150, 400};
    std::copy(values, values + lcCount, params.LineValue);
    params.OwnWeight = 6;
    params.OtherWeight = 6;
    params.ThreatBonus = 300;
    params.ThreatPenalty = 120;
    return params;
}

TEST(Texel, FeaturesEvaluateAsTheBoard) {
    TSearchParameters odd = KnownTable();
    odd.LineValue[2] = -13;  // a negative sum: the eighths truncate towards zero as Evaluate's
    odd.OtherWeight = 11;
    const auto board = std::make_unique<TSearchBoard>(1);
    TSearchRandom random(5);
    for (int32_t i = 0; i < 200; ++i) {
        RandomPosition(random, *board);
        const TEvalFeatures features = FeaturesOf(*board);
        for (const TSearchParameters& params : {TSearchParameters{}, KnownTable(), odd})
            ASSERT_EQ(EvaluateFeatures(features, params), Evaluate(*board, params)) << i;
    }
}

class TexelFit : public ::testing::Test {
protected:
    static constexpr double KnownK = 0.01;

    // Samples of random positions, each labelled by draw (a win with the known
    // table's probability) or, without noise, with that probability itself.
    static std::vector<TTexelSample> Samples(int32_t count, bool draw) {
        const auto board = std::make_unique<TSearchBoard>(1);
        TSearchRandom random(11);
        std::vector<TTexelSample> samples;
        for (int32_t i = 0; i < count; ++i) {
            RandomPosition(random, *board);
            const double p = Probability(KnownTable(), KnownK, FeaturesOf(*board));
            const double u = static_cast<double>(random.Next() >> 11) / 9007199254740992.0;
            samples.push_back({FeaturesOf(*board), draw ? (u < p ? 1.0 : 0.0) : p});
        }
        return samples;
    }

    static double Probability(const TSearchParameters& params, double k,
                              const TEvalFeatures& features) {
        return Sigmoid(k * static_cast<double>(EvaluateFeatures(features, params)));
    }

    // The mean distance of a table's predictions from the known table's.
    static double PredictionGap(const std::vector<TTexelSample>& samples,
                                const TSearchParameters& params, double k) {
        double sum = 0;
        for (const TTexelSample& sample : samples)
            sum += std::abs(Probability(params, k, sample.Features) -
                            Probability(KnownTable(), KnownK, sample.Features));
        return sum / static_cast<double>(samples.size());
    }
};

TEST_F(TexelFit, FindsTheKnownPredictionsFromDrawnResults) {
    const std::vector<TTexelSample> samples = Samples(3000, true);
    const TSearchParameters start;  // the defaults, far from the known table
    const TTexelFit fit = FitWeights(samples, start);
    const double gapBefore = PredictionGap(samples, start, FitScale(samples, start));
    const double gapAfter = PredictionGap(samples, fit.Parameters, fit.K);
    EXPECT_GT(gapBefore, 0.2);
    EXPECT_LT(gapAfter, 0.03) << "before " << gapBefore;
    EXPECT_LT(fit.ErrorAfter, fit.ErrorBefore);
    // no worse than the known table itself, within the noise of a fit to these draws
    EXPECT_LT(fit.ErrorAfter, MeanSquaredError(samples, KnownTable(), KnownK) + 0.002);
}

TEST_F(TexelFit, FindsTheKnownWeightsWithoutNoise) {
    const std::vector<TTexelSample> samples = Samples(1500, false);
    TTexelOptions options;
    options.K = KnownK;
    TSearchParameters start = KnownTable();
    for (int32_t i = 0; i < TexelWeightCount; ++i) {
        // the eighths stay as known: they and the line values trade one for the other
        const bool eighths =
            TexelWeightName(i) == "OwnWeight" || TexelWeightName(i) == "OtherWeight";
        options.Fixed[i] = eighths;
        if (!eighths) TexelWeight(start, i) = TexelWeight(start, i) * 3 / 2 + 2;
    }
    TTexelFit fit = FitWeights(samples, start, options);
    EXPECT_LT(fit.ErrorAfter, 1e-6);
    TSearchParameters known = KnownTable();
    for (int32_t i = 0; i < TexelWeightCount; ++i) {
        const int32_t want = TexelWeight(known, i);
        EXPECT_NEAR(TexelWeight(fit.Parameters, i), want, 1 + std::abs(want) / 10)
            << TexelWeightName(i);
    }
}

}  // namespace
}  // namespace gridmoor
