/*
 * Words a search's finding as one short phrase. Both public functions assert that the reason comes
 * from the strong search and pass it to one helper, which tests from the most certain finding to
 * the least: a forced win or loss, a stopped threat, then who is ahead.
 */
#include "levels/StrongWords.h"

#include <cassert>

#include "search/Searcher.h"

namespace gridmoor {

namespace {

std::string Moves(int32_t plies) {
    return std::to_string(plies) + (plies == 1 ? " move" : " moves");
}

std::string Depth(int32_t depth) {
    return depth > 0 ? " (depth " + std::to_string(depth) + ")" : std::string();
}

// `subject`: what the side to move's own findings start with, the empty text or its name.
std::string Finding(const TMoveReason& reason, std::string_view mover, std::string_view other,
                    const std::string& subject) {
    const int32_t score = reason.Score;
    if (score > SearchWinBound) {
        // The distance to SearchWinScore is the number of stones still to place, so a score 7
        // below it reads as 7 moves; the loss below mirrors this with the sum.
        const std::string plies = Moves(SearchWinScore - score);
        return subject + (reason.WinByFours ? "wins by fours in " + plies : "wins in " + plies);
    }
    if (score < -SearchWinBound)
        return std::string(other) + " wins in " + Moves(SearchWinScore + score);
    // Comes before the bands, which would otherwise hide it behind a mere lead.
    if (reason.StopsFours) return subject + "stops " + std::string(other) + "'s win by fours";
    if (score > StrongEvenBand) return std::string(mover) + " is ahead" + Depth(reason.Depth);
    if (score < -StrongEvenBand) return std::string(other) + " is ahead" + Depth(reason.Depth);
    return "even" + Depth(reason.Depth);
}

}  // namespace

std::string StrongWords(const TMoveReason& reason, std::string_view mover, std::string_view other) {
    assert(reason.Rule == TReasonRule::StrongSearch);
    return "Strong: " + Finding(reason, mover, other, std::string());
}

std::string StrongVerdict(const TMoveReason& reason, std::string_view mover,
                          std::string_view other) {
    assert(reason.Rule == TReasonRule::StrongSearch);
    return Finding(reason, mover, other, std::string(mover) + " ");
}

}  // namespace gridmoor
