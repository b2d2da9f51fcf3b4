// A game reviewed by the strong level: what its search finds of each position
// from the first to the last, how each move changed that verdict, the moves
// that changed it most, and all of it in the words of StrongWords.h. Plain
// C++, no Qt; the window only shows it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/Searcher.h"

namespace gridmoor {

// What the strong level found of one position of the game, for the side to move there.
struct TPositionFinding {
    enum class TKind : int32_t {
        Unknown,   // not searched, or not yet
        Searched,  // the fields below are the search's
        Lost,      // the move before made a line: the side to move has lost
        Drawn,     // the move before filled the board
    };
    TKind Kind = TKind::Unknown;
    int32_t Score = 0;  // for the side to move
    int32_t Depth = 0;
    bool WinByFours = false;
    bool StopsFours = false;
    TSearchMove Best;  // the move the search would play

    bool operator==(const TPositionFinding&) const = default;
};

// The finding of a search result.
TPositionFinding FindingOf(const TSearchResult& result);

// Finds the positions of `game` in order, the empty board first and the position after its
// last move last (that one searched only when `outcome` is goPlaying), each under `limits`;
// `found(moves, finding)` is told each as it comes, of the position after `moves` moves. A
// stop ends the review early, and the search it cut short is told nobody. Leaves `game` as it
// found it. Contract: every position before the last as TSearcher::Think asks.
void FindPositions(TSearcher& searcher, TSearchPosition& game, int32_t outcome,
                   const TSearchLimits& limits, const std::atomic<bool>* stop,
                   const std::function<void(int32_t moves, const TPositionFinding&)>& found);

// How a move changed the verdict, seen from the side that made it.
enum class TVerdictChange : int32_t {
    None,         // no worse, or not known
    GivesUpLead,  // from ahead to even
    LeavesAhead,  // from even or ahead to the other side ahead
    MissesWin,    // a won position no longer won
    LetsWin,      // a position not lost now lost
};

// What move m did: `before` is the finding of the position it was played in, `after` of the
// one it made.
TVerdictChange VerdictChange(const TPositionFinding& before, const TPositionFinding& after);

// The moves, counted from 0, whose verdict changed most, at most `most` of them, in the order
// played; `findings` holds the positions, the empty board first.
std::vector<int32_t> MarkedMoves(const std::vector<TPositionFinding>& findings, int32_t most);

// The verdict on the position a move of `mover` made, with `other` to move: "Circle wins by
// fours in 5 moves", "Cross is ahead (depth 7)", "Cross wins"; the empty text when unknown.
std::string VerdictWords(const TPositionFinding& after, std::string_view mover,
                         std::string_view other);

// What a marked move did, move counted from 0, cells as the records number them (row and
// column from 1): "move 23, Cross: lets Circle win by fours; better 9,10".
std::string MarkWords(int32_t move, TSearchMove played, const TPositionFinding& before,
                      const TPositionFinding& after, std::string_view mover,
                      std::string_view other);

}  // namespace gridmoor
