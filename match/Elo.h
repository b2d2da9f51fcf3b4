// The score of a match and the Elo difference it suggests, with a 95% interval.
#pragma once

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

}  // namespace gridmoor
