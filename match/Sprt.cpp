/*
 * Judges a match by its game pairs: the mean and variance of the pair scores give a log-likelihood
 * ratio, held against two bounds set by the error rates.
 */
#include "match/Sprt.h"

#include <cmath>

namespace gridmoor {

double ScoreOfElo(double elo) { return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0)); }

TSprtState SprtOfPairs(const TSprtBounds& bounds, const TPairCounts& pairs) {
    TSprtState state;
    // With both error rates at 0.05 the bounds are ln(0.05 / 0.95) and ln(0.95 / 0.05), about
    // -2.94 and 2.94. They are filled in even when no pair is counted.
    state.Lower = std::log(bounds.Beta / (1.0 - bounds.Alpha));
    state.Upper = std::log((1.0 - bounds.Beta) / bounds.Alpha);
    double n = 0.0;
    double sum = 0.0;
    for (size_t k = 0; k < pairs.size(); ++k) {
        n += static_cast<double>(pairs[k]);
        // Slot k counts the pairs that scored k quarters, so each pair in slot 3 adds 0.75.
        sum += static_cast<double>(pairs[k]) * static_cast<double>(k) / 4.0;
    }
    if (n == 0.0) return state;
    const double mean = sum / n;
    double squares = 0.0;
    for (size_t k = 0; k < pairs.size(); ++k) {
        const double off = static_cast<double>(k) / 4.0 - mean;
        squares += static_cast<double>(pairs[k]) * off * off;
    }
    const double variance = squares / n;
    if (variance <= 0.0) return state;
    const double s0 = ScoreOfElo(bounds.Elo0);
    const double s1 = ScoreOfElo(bounds.Elo1);
    state.Llr = n * (s1 - s0) * (2.0 * mean - s0 - s1) / (2.0 * variance);
    if (state.Llr >= state.Upper) state.Verdict = TSprtVerdict::H1;
    if (state.Llr <= state.Lower) state.Verdict = TSprtVerdict::H0;
    return state;
}

}  // namespace gridmoor
