/*
 * Turns counts of results into a mean score with a normal interval and maps all three onto the Elo
 * scale. The two public estimates supply score values in the order of their counts;
 * EstimateOfScores does the arithmetic.
 */
#include "match/Elo.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace gridmoor {

namespace {

constexpr double Z95 = 1.959963984540054;  // two-sided 95% quantile of the normal law

// Mean, standard error and interval of scores values[i] seen counts[i] times.
template <size_t N>
TEloEstimate EstimateOfScores(const std::array<double, N>& values,
                              const std::array<int64_t, N>& counts) {
    double n = 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < N; ++i) {
        n += static_cast<double>(counts[i]);
        sum += static_cast<double>(counts[i]) * values[i];
    }
    assert(n > 0);
    const double score = sum / n;
    double squares = 0.0;
    for (size_t i = 0; i < N; ++i) {
        squares += static_cast<double>(counts[i]) * (values[i] - score) * (values[i] - score);
    }
    // One division by n gives the variance, the second that of the mean. With 6 wins, 2 draws and
    // 2 losses, score is 0.7, squares 1.6 and the margin 1.96 * sqrt(0.016), about 0.25.
    const double margin = Z95 * std::sqrt(squares / n / n);
    const double low = std::max(0.0, score - margin);
    const double high = std::min(1.0, score + margin);
    return {score, EloOfScore(score), EloOfScore(low), EloOfScore(high)};
}

}  // namespace

double EloOfScore(double score) {
    // At 0 the formula would divide by zero, at 1 it would take the logarithm of zero.
    if (score <= 0.0) return -std::numeric_limits<double>::infinity();
    if (score >= 1.0) return std::numeric_limits<double>::infinity();
    return -400.0 * std::log10(1.0 / score - 1.0);
}

TEloEstimate EstimateElo(int64_t wins, int64_t draws, int64_t losses) {
    return EstimateOfScores<3>({1.0, 0.5, 0.0}, {wins, draws, losses});
}

TEloEstimate EstimatePairElo(const TPairCounts& pairs) {
    return EstimateOfScores<5>({0.0, 0.25, 0.5, 0.75, 1.0}, pairs);
}

}  // namespace gridmoor
