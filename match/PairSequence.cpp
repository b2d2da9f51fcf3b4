/*
 * Gathers the games' points by pair and counts the pairs strictly in the order of pairs_. Add
 * stores a game and Advance counts as far as it can, testing the bounds, if there are some, after
 * each pair. Once a pair decides, counting stops and GameEnd falls from the largest int32_t to the
 * end of that pair.
 */
#include "match/PairSequence.h"

#include "match/MatchRunner.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace gridmoor {

namespace {

// Engine 1's points in the game, doubled: 2 for a win, 1 for a draw.
int32_t HalfPoints(const TGameResult& result) {
    return result.Winner < 0 ? 1 : (result.Winner == 0 ? 2 : 0);
}

}  // namespace

TPairSequence::TPairSequence(std::vector<int32_t> pairs, std::optional<TSprtBounds> sprt)
    : pairs_(std::move(pairs)), sprt_(sprt) {}

void TPairSequence::Add(const TGameResult& result) {
    // Numbers start at 1 and indices at 0: games 1 and 2 are pair 0. Each game must be added once,
    // as a repeat would pass for its partner.
    const int32_t index = result.Number - 1;
    if (index >= GameEnd()) return;
    halfPoints_[index / 2].push_back(HalfPoints(result));
    Advance();
}

void TPairSequence::Advance() {
    while (!decidedPair_ && next_ < pairs_.size()) {
        const auto found = halfPoints_.find(pairs_[next_]);
        if (found == halfPoints_.end() || found->second.size() < 2) return;
        // The doubled points of both games, 0 to 4, pick the count: a win and a draw make 3, the
        // pair score 3/4.
        ++counts_[static_cast<size_t>(found->second[0] + found->second[1])];
        ++next_;
        if (sprt_ && SprtOfPairs(*sprt_, counts_).Verdict != TSprtVerdict::Open) {
            // The pair's number, not its place in pairs_: pair 7 makes GameEnd 16.
            decidedPair_ = found->first;
        }
    }
}

int32_t TPairSequence::GameEnd() const {
    return decidedPair_ ? 2 * (*decidedPair_ + 1) : std::numeric_limits<int32_t>::max();
}

std::optional<TSprtState> TPairSequence::Sprt() const {
    if (!sprt_) return std::nullopt;
    return SprtOfPairs(*sprt_, counts_);
}

TPairSequence MatchPairs(const TMatchOptions& options) {
    return TPairSequence(WholePairs(MatchGames(options)),
                         options.ShardCount == 1 ? options.Sprt : std::nullopt);
}

std::vector<int32_t> WholePairs(const std::vector<int32_t>& games) {
    std::vector<int32_t> pairs;
    for (const int32_t game : games) {
        if (game % 2 == 1 && std::binary_search(games.begin(), games.end(), game - 1)) {
            pairs.push_back(game / 2);
        }
    }
    return pairs;
}

}  // namespace gridmoor
