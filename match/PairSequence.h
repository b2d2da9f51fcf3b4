// Finished games gathered into the pairs of their openings and counted in pair
// order: a pair counts once both its games are in and every pair before it
// counts, so the tally and the SPRT's verdict are the same whichever game ends
// first, at any number of games at once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "match/Elo.h"
#include "match/GameResult.h"
#include "match/MatchOptions.h"
#include "match/Sprt.h"

namespace gridmoor {

class TPairSequence {
public:
    // `pairs`: the numbers (from 0; game i is in pair i / 2) of the whole pairs played, in
    // order. With bounds the sequence ends at the first pair whose LLR crosses one.
    TPairSequence(std::vector<int32_t> pairs, std::optional<TSprtBounds> sprt);

    // Takes a finished game; one of a pair after the deciding one is left out.
    void Add(const TGameResult& result);

    // The games still wanted: game indices from this one on are after the deciding pair
    // (a large number while the test is open).
    int32_t GameEnd() const;

    bool Decided() const { return decidedPair_.has_value(); }
    const TPairCounts& Counts() const { return counts_; }
    int64_t Pairs() const { return static_cast<int64_t>(next_); }
    // The test after the pairs counted; nothing without bounds.
    std::optional<TSprtState> Sprt() const;

private:
    void Advance();

    std::vector<int32_t> pairs_;
    std::optional<TSprtBounds> sprt_;
    std::map<int32_t, std::vector<int32_t>> halfPoints_;  // engine 1's points x2, by pair
    size_t next_ = 0;                                     // pairs_[next_] is the next to count
    TPairCounts counts_{};
    std::optional<int32_t> decidedPair_;
};

// The pairs of the games a run plays. A whole match stops at the SPRT's
// decision; a shard plays all its pairs, and the merge of the shards cuts the
// union at the decision of the whole.
TPairSequence MatchPairs(const TMatchOptions& options);

// The whole pairs among the game indices given (ascending): pair p when both 2p and 2p + 1 are.
std::vector<int32_t> WholePairs(const std::vector<int32_t>& games);

}  // namespace gridmoor
