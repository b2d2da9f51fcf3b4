// The sequential probability ratio test over game pairs: whether engine 1 is
// elo1 stronger than engine 2 (H1) or only elo0 (H0), decided as soon as the
// pairs played make the answer clear at the error rates asked for.
#pragma once

#include "match/Elo.h"

namespace gridmoor {

struct TSprtBounds {
    double Elo0 = 0.0;
    double Elo1 = 0.0;
    double Alpha = 0.05;  // the chance of accepting H1 when H0 holds
    double Beta = 0.05;   // the chance of accepting H0 when H1 holds
};

enum class TSprtVerdict { Open, H0, H1 };

struct TSprtState {
    double Llr = 0.0;    // the log-likelihood ratio of H1 over H0
    double Lower = 0.0;  // ln(beta / (1 - alpha)): at or below it H0 is accepted
    double Upper = 0.0;  // ln((1 - beta) / alpha): at or above it H1 is accepted
    TSprtVerdict Verdict = TSprtVerdict::Open;
};

// The expected score of an engine `elo` stronger: 1 / (1 + 10^(-elo/400)).
double ScoreOfElo(double elo);

// The count given to an empty bin of the pentanomial line.
constexpr double EmptyBinCount = 1e-3;

// The generalised SPRT after the pairs counted: with the observed pentanomial frequencies p
// (empty bins counted EmptyBinCount) over n pairs, and p0, p1 the distributions of the largest
// likelihood whose mean pair scores are s0 and s1, LLR = n sum_k p_k ln(p1_k / p0_k). LLR 0
// before the first pair.
TSprtState SprtOfPairs(const TSprtBounds& bounds, const TPairCounts& pairs);

}  // namespace gridmoor
