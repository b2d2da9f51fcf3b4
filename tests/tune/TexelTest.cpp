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

// Fits to thousands of noisy draws take minutes under the address sanitizer; the fit's code
// still runs there, in the fit of labels without noise.
#ifdef __SANITIZE_ADDRESS__
constexpr bool SlowUnderSanitizer = true;
#else
constexpr bool SlowUnderSanitizer = false;
#endif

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
    params.CellOwn = LineSumTable(values, 6);
    params.CellOther = LineSumTable(values, 6);
    params.ThreatBonus = 300;
    params.ThreatPenalty = 120;
    return params;
}

TEST(Texel, FeaturesEvaluateAsTheBoard) {
    TSearchRandom random(5);
    TSearchParameters odd = KnownTable();  // negative sums: the eighths truncate as Evaluate's
    for (int32_t i = 0; i < CombinationCount; ++i)
        odd.CellOther.Value[i] = static_cast<int32_t>(random.Next() % 4001) - 2000;
    odd.FirstMoverBonus = 77;
    const TSearchParameters tables[] = {TSearchParameters{}, KnownTable(), odd};
    const auto board = std::make_unique<TSearchBoard>(1);
    for (int32_t i = 0; i < 200; ++i) {
        RandomPosition(random, *board);
        const TEvalFeatures features = FeaturesOf(*board);
        for (const TSearchParameters& params : tables) {
            board->SetCellValues(params);
            ASSERT_EQ(EvaluateFeatures(features, params), Evaluate(*board, params)) << i;
        }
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
    if (SlowUnderSanitizer) GTEST_SKIP() << "minutes under the address sanitizer";
    const std::vector<TTexelSample> samples = Samples(3000, true);
    const TSearchParameters start;  // the defaults, far from the known table
    TTexelOptions options;
    options.MinSamples = 30;  // the rarer combinations would fit the draws' noise
    const TTexelFit fit = FitWeights(samples, start, options);
    const double gapBefore = PredictionGap(samples, start, FitScale(samples, start));
    const double gapAfter = PredictionGap(samples, fit.Parameters, fit.K);
    // hundreds of weights fitted to 3000 draws keep some of the draws' noise
    EXPECT_GT(gapBefore, 0.2);
    EXPECT_LT(gapAfter, gapBefore / 3) << "before " << gapBefore;
    EXPECT_LT(fit.ErrorAfter, fit.ErrorBefore);
    // no worse than the known table itself, within the noise of a fit to these draws
    EXPECT_LT(fit.ErrorAfter, MeanSquaredError(samples, KnownTable(), KnownK) + 0.002);
}

TEST_F(TexelFit, FitsLabelsWithoutNoiseAndKeepsTheRareWeights) {
    const std::vector<TTexelSample> samples = Samples(1500, false);
    TTexelOptions options;
    options.K = KnownK;
    options.MinSamples = 40;
    std::vector<int32_t> counted(TexelWeightCount);
    for (const TTexelSample& sample : samples)
        for (const TEvalFeatures::TCount& count : sample.Features.Cells) ++counted[count.Weight];
    // every weight the fit may move starts wrong
    TSearchParameters start = KnownTable();
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        if (counted[i] >= options.MinSamples || i >= 2 * CombinationCount)
            TexelWeight(start, i) = TexelWeight(start, i) * 3 / 2 + 2;
    const TTexelFit fit = FitWeights(samples, start, options);
    EXPECT_GT(fit.ErrorBefore, 1e-3);
    EXPECT_LT(fit.ErrorAfter, 1e-5);
    EXPECT_LT(PredictionGap(samples, fit.Parameters, KnownK), 0.005);
    // a weight fewer samples count than the least keeps its start, as do the
    // cells no line reaches
    int32_t rare = 0, moved = 0;
    TSearchParameters fitted = fit.Parameters;
    for (int32_t i = 0; i < 2 * CombinationCount; ++i) {
        const bool changed = TexelWeight(fitted, i) != TexelWeight(start, i);
        if (counted[i] < options.MinSamples || i == 0 || i == CombinationCount) {
            rare += counted[i] > 0 ? 1 : 0;
            EXPECT_FALSE(changed) << TexelWeightName(i);
        }
        moved += changed ? 1 : 0;
    }
    EXPECT_GT(rare, 0);    // some weights were too rare to fit
    EXPECT_GT(moved, 20);  // and many others did move
}

// The ridge trades error for nearness to the start: the stronger it is, the
// nearer the weights stay and the less the error falls.
TEST_F(TexelFit, ARidgeKeepsTheWeightsNearTheirStart) {
    if (SlowUnderSanitizer) GTEST_SKIP() << "minutes under the address sanitizer";
    const std::vector<TTexelSample> samples = Samples(1500, true);
    const TSearchParameters start;
    auto distance = [&](const TTexelFit& fit) {
        TSearchParameters a = start, b = fit.Parameters;
        double sum = 0;
        for (int32_t i = 0; i < TexelWeightCount; ++i)
            sum += std::abs(TexelWeight(a, i) - TexelWeight(b, i));
        return sum;
    };
    TTexelOptions options;
    options.MinSamples = 30;
    const TTexelFit free = FitWeights(samples, start, options);
    options.Ridge = 1e-7;
    const TTexelFit pulled = FitWeights(samples, start, options);
    EXPECT_LT(distance(pulled), distance(free) / 2);
    EXPECT_GT(distance(pulled), 0);
    EXPECT_LT(free.ErrorAfter, pulled.ErrorAfter);
    EXPECT_LT(pulled.ErrorAfter, pulled.ErrorBefore);
}

}  // namespace
}  // namespace gridmoor
