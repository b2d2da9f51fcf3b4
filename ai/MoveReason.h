// Why the computer chose a cell: the rule of its level that picked it, with
// the figures that rule saw. Filled in by ChooseMove from the very passes
// that chose the cell.
#pragma once

#include <cstdint>

namespace gridmoor {

enum class TReasonRule : int32_t {
    RandomFirstMove,  // the empty board: a random cell
    Completes,        // a line of ConnectLength or more for the mover
    Blocks,           // the cell where the other side would complete a line
    MakesThreat,      // a line of ConnectLength - 1 for the mover
    StopsThreat,      // the cell where the other side would make one
    RandomNeighbour,  // COM1 with no tactic: a random cell next to a tile
    SearchScore,      // COM2 with no tactic: the best score of the search
    StrongSearch,     // the strong level's: what its search found
};

struct TMoveReason {
    int32_t Level = 0;  // ptCOM1 or ptCOM2
    TReasonRule Rule = TReasonRule::RandomFirstMove;
    int32_t Player = 0;  // whose line the rule is about (a tactic)
    int32_t Length = 0;  // the length of that line (a tactic)
    int32_t Score = 0;   // the search score of the chosen cell (SearchScore, StrongSearch)
    // The strong level's alone: the depth its search completed, whether its win came from
    // the search of fours, and whether its move stops the other side's win by fours.
    int32_t Depth = 0;
    bool WinByFours = false;
    bool StopsFours = false;

    bool operator==(const TMoveReason&) const = default;
};

}  // namespace gridmoor
