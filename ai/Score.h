// Candidate cells and the score of a position for the side the computer plays.
#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace gridmoor {

constexpr int32_t CandidateCapacity = 4096;

// Weights of a run by its length 0..8; the opponent's runs weigh more.
inline constexpr int32_t OwnRunWeight[9] = {0, 0, 5, 10, 50, 100, 200, 400, 800};
inline constexpr int32_t OppRunWeight[9] = {0, 0, 10, 50, 100, 200, 400, 800, 1000};

constexpr int32_t WinScore = 8192;    // a game won for AISide
constexpr int32_t ScoreLimit = 8191;  // every undecided position lies within +-ScoreLimit

// The empty cells next to a tile, in row-major order.
void ListCandidates(TCellPos list[CandidateCapacity], int32_t& count);

// Score of the position for AISide, from Outcome and RunCount alone.
int32_t Evaluate();

}  // namespace gridmoor
