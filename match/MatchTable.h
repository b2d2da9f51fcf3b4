// The results of a match as text: the final table and the progress line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/GameResult.h"
#include "match/MatchOptions.h"
#include "match/Sprt.h"

namespace gridmoor {

// The results counted from engine 1's side.
struct TMatchTally {
    int64_t Wins = 0;
    int64_t Draws = 0;
    int64_t Losses = 0;
    TMoveTimes Times[2];

    int64_t Games() const { return Wins + Draws + Losses; }
    double Points() const { return static_cast<double>(Wins) + 0.5 * static_cast<double>(Draws); }
};

TMatchTally TallyResults(const std::vector<TGameResult>& results);

// Wins, draws, losses and score of each engine, the Elo difference with its
// 95% interval from the games and from the pairs, the SPRT's state, the time
// per move of each engine and every game lost by a fault.
std::string MatchTable(const TMatchOptions& options, const std::vector<TGameResult>& results,
                       bool interrupted);

// "games 12/200  score 7.5-4.5  about 1m20s left", for a terminal; with the
// test's state, "LLR 1.23 (-2.94, 2.94)" before the time left.
std::string ProgressLine(const TMatchTally& tally, int32_t games, double elapsedSeconds,
                         const std::optional<TSprtState>& sprt = std::nullopt);

}  // namespace gridmoor
