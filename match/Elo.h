// The score of a match and the Elo difference it suggests, with a 95% interval.
#pragma once

#include <array>
#include <cstdint>

namespace gridmoor {

struct TEloEstimate {
    double Score;  // points per game, 0..1, a draw counting half
    double Elo;    // the difference the score suggests; +-infinity at 1 and 0
    double Low;    // the 95% interval of the difference
    double High;
};

// The logistic transform: the Elo difference at which the expected score is `score`.
double EloOfScore(double score);

// The score's mean and its standard error from the per-game variance (wins 1,
// draws 1/2, losses 0), a normal interval of 1.96 standard errors around it,
// and the three taken through EloOfScore. Needs at least one game.
TEloEstimate EstimateElo(int64_t wins, int64_t draws, int64_t losses);

// Pairs of games by score: entry k counts the pairs whose two games gave k/4 of
// the points (0, 1/4, 1/2, 3/4, 1), the pentanomial count.
using TPairCounts = std::array<int64_t, 5>;

// The same estimate from pairs: the mean pair score and its standard error from
// the spread of pair scores, which takes in how the two games of an opening
// depend on each other. Needs at least one pair.
TEloEstimate EstimatePairElo(const TPairCounts& pairs);

}  // namespace gridmoor
