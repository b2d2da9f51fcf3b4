// A copy of the parts of Game that describe the position, to check that an
// operation put everything back.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameState.h"

namespace gridmoor::test {

// Copies the position out of the global Game and later reports, as text, what has changed since. A
// test takes a snapshot, runs an operation that should restore everything, and expects an empty
// string from the comparison. Only the fields held here are compared; WinLine and the occupancy
// words, for instance, are not.
struct PositionSnapshot {
    std::vector<int32_t> Board;
    std::vector<TCellPos> Moves;
    int32_t MoveCount;
    int32_t CurrentPlayer;
    int32_t Outcome;
    int32_t RunCount[2][MaxRunLength + 1];
};

inline PositionSnapshot TakeSnapshot() {
    PositionSnapshot s;
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        // Stored row by row and only for cells in use, so the board size must stay the same
        // between two snapshots.
        for (int32_t c = 0; c < Game.SizeX; ++c) s.Board.push_back(Game.Board[r][c]);
    }
    // Entries past MoveCount are left out, so remains of moves taken back don't count as a
    // difference.
    s.Moves.assign(Game.Moves, Game.Moves + Game.MoveCount);
    s.MoveCount = Game.MoveCount;
    s.CurrentPlayer = Game.CurrentPlayer;
    s.Outcome = Game.Outcome;
    // Copies the whole table at once, which relies on both arrays having the same shape.
    std::memcpy(s.RunCount, Game.RunCount, sizeof s.RunCount);
    return s;
}

// What differs between the snapshot and Game now; empty when nothing does.
inline std::string DifferencesFrom(const PositionSnapshot& before) {
    const PositionSnapshot now = TakeSnapshot();
    std::ostringstream out;
    if (now.MoveCount != before.MoveCount)
        out << "MoveCount " << before.MoveCount << " -> " << now.MoveCount << "; ";
    if (now.CurrentPlayer != before.CurrentPlayer) {
        out << "CurrentPlayer " << before.CurrentPlayer << " -> " << now.CurrentPlayer << "; ";
    }
    if (now.Outcome != before.Outcome)
        out << "Outcome " << before.Outcome << " -> " << now.Outcome << "; ";
    if (now.Board != before.Board) out << "Board changed; ";
    // Catches a different move order even when the count and the board agree.
    if (now.Moves != before.Moves) {
        out << "Moves changed; ";
    }
    for (int32_t p = 0; p < 2; ++p) {
        for (int32_t len = 0; len <= MaxRunLength; ++len) {
            if (now.RunCount[p][len] != before.RunCount[p][len]) {
                out << "RunCount[" << p << "][" << len << "] " << before.RunCount[p][len] << " -> "
                    << now.RunCount[p][len] << "; ";
            }
        }
    }
    return out.str();
}

}  // namespace gridmoor::test
