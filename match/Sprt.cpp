#include "match/Sprt.h"

#include <array>
#include <cmath>

namespace gridmoor {

namespace {

using TPentanomial = std::array<double, 5>;

// A pair's score by its count's index: 0, 1/4, 1/2, 3/4, 1.
double PairScore(size_t k) { return static_cast<double>(k) / 4.0; }

// The distribution nearest the observed one `p` (in likelihood) whose mean score is `s`:
// p_k / (1 + x (a_k - s)), x the root of sum p_k (a_k - s) / (1 + x (a_k - s)) = 0. The sum
// falls from +inf to -inf as x runs over (-1 / (1 - s), 1 / s), where every weight is positive.
TPentanomial WithMean(const TPentanomial& p, double s) {
    auto slope = [&](double x) {
        double sum = 0.0;
        for (size_t k = 0; k < p.size(); ++k) {
            sum += p[k] * (PairScore(k) - s) / (1.0 + x * (PairScore(k) - s));
        }
        return sum;
    };
    double low = -1.0 / (1.0 - s);
    double high = 1.0 / s;
    for (int step = 0; step < 200 && low < high; ++step) {
        const double mid = 0.5 * (low + high);
        if (mid <= low || mid >= high) break;
        (slope(mid) > 0.0 ? low : high) = mid;
    }
    const double x = 0.5 * (low + high);
    TPentanomial q{};
    for (size_t k = 0; k < p.size(); ++k) q[k] = p[k] / (1.0 + x * (PairScore(k) - s));
    return q;
}

}  // namespace

double ScoreOfElo(double elo) { return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0)); }

TSprtState SprtOfPairs(const TSprtBounds& bounds, const TPairCounts& pairs) {
    TSprtState state;
    state.Lower = std::log(bounds.Beta / (1.0 - bounds.Alpha));
    state.Upper = std::log((1.0 - bounds.Beta) / bounds.Alpha);
    // Empty bins get a small count, so that no hypothesis's distribution has a zero weight
    // where the other's has none.
    TPentanomial counts{};
    double n = 0.0;
    bool any = false;
    for (size_t k = 0; k < pairs.size(); ++k) {
        any = any || pairs[k] > 0;
        counts[k] = pairs[k] > 0 ? static_cast<double>(pairs[k]) : EmptyBinCount;
        n += counts[k];
    }
    if (!any) return state;
    TPentanomial p{};
    for (size_t k = 0; k < p.size(); ++k) p[k] = counts[k] / n;
    const TPentanomial p0 = WithMean(p, ScoreOfElo(bounds.Elo0));
    const TPentanomial p1 = WithMean(p, ScoreOfElo(bounds.Elo1));
    double perPair = 0.0;
    for (size_t k = 0; k < p.size(); ++k) perPair += p[k] * std::log(p1[k] / p0[k]);
    state.Llr = n * perPair;
    if (state.Llr >= state.Upper) state.Verdict = TSprtVerdict::H1;
    if (state.Llr <= state.Lower) state.Verdict = TSprtVerdict::H0;
    return state;
}

}  // namespace gridmoor
