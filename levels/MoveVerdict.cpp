/*
 * Judges the moves of a game by comparing what a search finds before and after each. FindPositions
 * rewinds the copy to each length and hands out the findings; VerdictChange compares two
 * neighbours, MarkedMoves keeps the worst changes, and the word functions put them into text. A
 * finding is scored for the side to move, so the one after a move belongs to the opponent and is
 * turned round before comparing.
 */
#include "levels/MoveVerdict.h"

#include <algorithm>

#include "ai/MoveReason.h"
#include "game/GameState.h"
#include "levels/Level.h"
#include "levels/StrongWords.h"
#include "text/CellText.h"

namespace gridmoor {

namespace {

using TKind = TPositionFinding::TKind;

// A won or lost position against any other, and among the others their scores, but for
// ranking alone: a win's length does not count.
constexpr int32_t WonValue = 2000;
constexpr int32_t QuietBound = 1000;

// The position after a move, from the view of the side that made it.
int32_t MoverScore(const TPositionFinding& after) {
    // Lost means the side now to move has lost, which is a win for the mover. Otherwise the sign
    // flips: 300 for the opponent is -300 for the mover.
    return after.Kind == TKind::Lost    ? SearchWinScore
           : after.Kind == TKind::Drawn ? 0
                                        : -after.Score;
}

// With scores inside the win bounds, a fall from 300 to -200 counts 500; a win thrown away for an
// even score counts 2000, however near the win was.
int32_t Ranked(int32_t score) {
    if (score > SearchWinBound) return WonValue;
    if (score < -SearchWinBound) return -WonValue;
    return std::clamp(score, -QuietBound, QuietBound);
}

bool Known(const TPositionFinding& finding) { return finding.Kind != TKind::Unknown; }

TMoveReason ReasonOf(const TPositionFinding& finding) {
    return TMoveReason{.Level = PlayerTypeOf(TLevel::Strong),
                       .Rule = TReasonRule::StrongSearch,
                       .Score = finding.Score,
                       .Depth = finding.Depth,
                       .WinByFours = finding.WinByFours,
                       .StopsFours = finding.StopsFours};
}

// The fours in LetsWin are the opponent's, read from the finding after the move; those in
// MissesWin are the mover's own, from the finding before it.
std::string ChangeWords(TVerdictChange change, const TPositionFinding& before,
                        const TPositionFinding& after, std::string_view other) {
    switch (change) {
        case TVerdictChange::LetsWin:
            return "lets " + std::string(other) + (after.WinByFours ? " win by fours" : " win");
        case TVerdictChange::MissesWin:
            return before.WinByFours ? "misses its win by fours" : "misses its win";
        case TVerdictChange::LeavesAhead: return "leaves " + std::string(other) + " ahead";
        case TVerdictChange::GivesUpLead: return "gives up its lead";
        case TVerdictChange::None: break;
    }
    return std::string();
}

}  // namespace

TPositionFinding FindingOf(const TSearchResult& result) {
    return TPositionFinding{.Kind = TKind::Searched,
                            .Score = result.Score,
                            .Depth = result.Depth,
                            .WinByFours = result.WinByFours,
                            .StopsFours = result.StopsFours,
                            .Best = result.Move};
}

void FindPositions(TSearcher& searcher, TSearchPosition& game, int32_t outcome,
                   const TSearchLimits& limits, const std::atomic<bool>* stop,
                   const std::function<void(int32_t moves, const TPositionFinding&)>& found) {
    const int32_t total = game.MoveCount;
    // A finished game's last position is not searched but reported from its outcome below. A won
    // game of 5 moves searches positions 0 to 4, then reports position 5 as Lost.
    for (int32_t moves = 0; moves < total || (moves == total && outcome == goPlaying); ++moves) {
        game.MoveCount = moves;
        const TSearchResult result = searcher.Think(game, limits, stop);
        // A stop during Think may have cut the search short, so its result is dropped rather than
        // reported.
        if (stop != nullptr && stop->load()) break;
        found(moves, FindingOf(result));
    }
    // The caller gets its full game back, after a stop too.
    game.MoveCount = total;
    if (outcome == goPlaying || (stop != nullptr && stop->load())) return;
    TPositionFinding ended;
    // The winning tile was the last one placed, so the side to move is the loser.
    ended.Kind = outcome == goWon ? TKind::Lost : TKind::Drawn;
    found(total, ended);
}

// The order of the tests ranks the changes: a move from a won to a lost score passes the first two
// and is called LetsWin. Each test needs the score to cross its bound, so a side already beyond it
// is not blamed again.
TVerdictChange VerdictChange(const TPositionFinding& before, const TPositionFinding& after) {
    if (before.Kind != TKind::Searched || !Known(after)) return TVerdictChange::None;
    const int32_t from = before.Score;
    const int32_t to = MoverScore(after);
    if (from >= -SearchWinBound && to < -SearchWinBound) return TVerdictChange::LetsWin;
    if (from > SearchWinBound && to <= SearchWinBound) return TVerdictChange::MissesWin;
    if (from >= -StrongEvenBand && to < -StrongEvenBand) return TVerdictChange::LeavesAhead;
    if (from > StrongEvenBand && to <= StrongEvenBand) return TVerdictChange::GivesUpLead;
    return TVerdictChange::None;
}

std::vector<int32_t> MarkedMoves(const std::vector<TPositionFinding>& findings, int32_t most) {
    struct TCandidate {
        int32_t Move;
        TVerdictChange Change;
        int32_t Drop;
    };
    std::vector<TCandidate> changed;
    // Move i lies between findings i and i + 1, so n findings judge n - 1 moves. Adding on the
    // left keeps an empty list from wrapping round, as size() - 1 would.
    for (size_t move = 0; move + 1 < findings.size(); ++move) {
        const TPositionFinding& before = findings[move];
        const TPositionFinding& after = findings[move + 1];
        const TVerdictChange change = VerdictChange(before, after);
        if (change == TVerdictChange::None) continue;
        const int32_t drop = Ranked(before.Score) - Ranked(MoverScore(after));
        changed.push_back({static_cast<int32_t>(move), change, drop});
    }
    // The worst kind of change first, within a kind the largest fall, then the earliest.
    std::stable_sort(changed.begin(), changed.end(), [](const TCandidate& a, const TCandidate& b) {
        // Compares the enumerators themselves, so their order in TVerdictChange is the ranking.
        // Equal entries stay in move order because the sort is stable.
        return a.Change != b.Change ? a.Change > b.Change : a.Drop > b.Drop;
    });
    std::vector<int32_t> marked;
    // A negative limit becomes 0 before the cast; -1 would otherwise turn into a huge count and
    // mark everything.
    for (size_t i = 0; i < changed.size() && i < static_cast<size_t>(std::max(most, 0)); ++i) {
        marked.push_back(changed[i].Move);
    }
    // Back from order of weight to order of play.
    std::sort(marked.begin(), marked.end());
    return marked;
}

std::string VerdictWords(const TPositionFinding& after, std::string_view mover,
                         std::string_view other) {
    switch (after.Kind) {
        case TKind::Unknown: return std::string();
        case TKind::Lost: return std::string(mover) + " wins";
        case TKind::Drawn: return "a draw";
        case TKind::Searched: break;
    }
    // The finding is scored for the opponent, who is now to move, so `other` goes first.
    return StrongVerdict(ReasonOf(after), other, mover);
}

std::string MarkWords(int32_t move, TSearchMove played, const TPositionFinding& before,
                      const TPositionFinding& after, std::string_view mover,
                      std::string_view other) {
    // Moves count from 0 inside and from 1 in the text. A pair without a change leaves nothing
    // after the colon.
    std::string words = "move " + std::to_string(move + 1) + ", " + std::string(mover) + ": " +
                        ChangeWords(VerdictChange(before, after), before, after, other);
    // A marked move can still be the search's own choice, when the search of the next position
    // sees more; then there is no better cell to name.
    if (before.Kind == TKind::Searched && !(before.Best == played)) {
        words += "; better " + CellText(int64_t{before.Best.Row} + 1, int64_t{before.Best.Col} + 1);
    }
    return words;
}

}  // namespace gridmoor
