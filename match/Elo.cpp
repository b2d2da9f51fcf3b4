#include "match/Elo.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace gridmoor {

namespace {

constexpr double Z95 = 1.959963984540054;  // two-sided 95% quantile of the normal law

}  // namespace

double EloOfScore(double score) {
    if (score <= 0.0) return -std::numeric_limits<double>::infinity();
    if (score >= 1.0) return std::numeric_limits<double>::infinity();
    return -400.0 * std::log10(1.0 / score - 1.0);
}

TEloEstimate EstimateElo(int64_t wins, int64_t draws, int64_t losses) {
    const double games = static_cast<double>(wins + draws + losses);
    assert(games > 0);
    const double score = (static_cast<double>(wins) + 0.5 * static_cast<double>(draws)) / games;
    const double variance = (static_cast<double>(wins) * (1.0 - score) * (1.0 - score) +
                             static_cast<double>(draws) * (0.5 - score) * (0.5 - score) +
                             static_cast<double>(losses) * score * score) /
                            games;
    const double margin = Z95 * std::sqrt(variance / games);
    const double low = std::max(0.0, score - margin);
    const double high = std::min(1.0, score + margin);
    return {score, EloOfScore(score), EloOfScore(low), EloOfScore(high)};
}

}  // namespace gridmoor
