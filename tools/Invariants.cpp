/*
 * Checks the global Game against its own rules and names the first one broken, as a sentence, or
 * gives null when all hold. FirstBrokenInvariant runs the checks in a fixed order, since the later
 * ones index the board and the move list with values the earlier ones have bounded. TakeSnapshot
 * and FirstChangeSince are a separate pair: the one copies the position, the other tells which
 * part differs later. The line counting serves the outcome check and is also offered on its own.
 */
#include "tools/Invariants.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "ai/Candidates.h"
#include "game/Directions.h"
#include "game/Moves.h"
#include "game/RunStats.h"
#include "game/Settings.h"

namespace gridmoor {

namespace {

// Consecutive cells holding `tile` beyond `cell`, stepping by (dr, dc).
int32_t LikeCellsBeyond(TCellPos cell, int32_t dr, int32_t dc, int32_t tile) {
    // The starting cell is neither counted nor looked at; the bounds test comes before the board
    // access, so the walk ends at the edge.
    int32_t count = 0;
    for (int32_t r = cell.Row + dr, c = cell.Col + dc; IsInside(r, c) && Game.Board[r][c] == tile;
         r += dr, c += dc) {
        ++count;
    }
    return count;
}

struct Range {
    const char* Name;
    int32_t Value;
    int32_t Low;
    int32_t High;
};

const char* SettingsBroken() {
    const TSettings now = CurrentSettings();
    const Range settings[] = {
        {"SizeY", now.SizeY, MinSizeY, MaxSizeY},
        {"SizeX", now.SizeX, MinSizeX, MaxSizeX},
        {"ConnectLength", now.ConnectLength, MinConnectLength, MaxConnectLength},
        {"PlayerType[0]", now.PlayerType[0], MinPlayerType, MaxPlayerType},
        {"PlayerType[1]", now.PlayerType[1], MinPlayerType, MaxPlayerType},
        {"HintType", now.HintType, MinHintType, MaxHintType},
        {"BeginTile", now.BeginTile, MinBeginTile, MaxBeginTile},
    };
    for (const Range& s : settings) {
        if (s.Value >= s.Low && s.Value <= s.High) continue;
        // The sentence names the range; static, as the checks use no heap.
        static char sentence[64];
        // The buffer is reused, so a sentence returned earlier is overwritten by the next failure;
        // snprintf cuts one that does not fit in 64 bytes.
        std::snprintf(sentence, sizeof sentence, "%s lies outside %d..%d", s.Name, s.Low, s.High);
        return sentence;
    }
    return nullptr;
}

int32_t CellCount() { return int32_t{Game.SizeY} * Game.SizeX; }

// Every cell of the declared board, the unused rows and columns included.
const char* BoardCodesBroken() {
    // Going to MaxRows and MaxCols rather than the sizes in use finds a tile left outside a
    // smaller board.
    for (int32_t r = 0; r < MaxRows; ++r) {
        for (int32_t c = 0; c < MaxCols; ++c) {
            const int32_t code = Game.Board[r][c];
            if (!IsInside(r, c) && code != tileEmpty)
                return "a cell outside the board is not empty";
            if (code != tileEmpty && code != tileCross && code != tileCircle) {
                return "Board holds a code other than empty, cross and circle";
            }
        }
    }
    return nullptr;
}

// The occupancy words the move choice keeps beside Board.
const char* OccupancyBroken() {
    if (!OccupancyMatchesBoard()) return "Occupied differs from Board";
    return nullptr;
}

// Both ends are allowed, an empty board and a full one. MovesBroken runs its loop up to this
// count, so it must be checked first.
const char* MoveCountBroken() {
    if (Game.MoveCount < 0 || Game.MoveCount > CellCount()) {
        return "MoveCount lies outside 0..SizeY*SizeX";
    }
    return nullptr;
}

int32_t OccupiedCells() {
    int32_t count = 0;
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) count += Game.Board[r][c] != tileEmpty;
    }
    return count;
}

// Moves[0..MoveCount-1] are distinct cells on the board, each holding the tile
// of the player who made it, and the board holds no other tile.
const char* MovesBroken() {
    bool seen[MaxRows][MaxCols] = {};
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        const TCellPos m = Game.Moves[i];
        if (!IsInside(m.Row, m.Col)) return "a move lies off the board";
        if (seen[m.Row][m.Col]) return "two moves name the same cell";
        seen[m.Row][m.Col] = true;
        // Player 0 made moves 0, 2, 4 and player 1 the odd ones, hence i % 2.
        if (Game.Board[m.Row][m.Col] != TileOf(i % 2)) {
            return "a move's cell does not hold the tile of the player who made it";
        }
    }
    // The moves were just shown to be distinct occupied cells, so equal totals leave no room for
    // an extra tile.
    if (OccupiedCells() != Game.MoveCount) return "Board holds a tile that is not in Moves";
    return nullptr;
}

const char* TurnBroken() {
    // After 3 moves it is player 1's turn; the rule holds for a finished game too, whose turn
    // still follows the count.
    if (Game.CurrentPlayer != Game.MoveCount % 2) return "CurrentPlayer is not MoveCount mod 2";
    return nullptr;
}

const char* RunCountBroken() {
    if (!RunCountMatchesBoard()) return "RunCount differs from a recount of the board";
    return nullptr;
}

// Runs of `player` of ConnectLength cells or more, as RunCount has them.
int32_t LongRuns(int32_t player) {
    int32_t count = 0;
    for (int32_t length = Game.ConnectLength; length <= MaxRunLength; ++length) {
        count += Game.RunCount[player][length];
    }
    return count;
}

// Directions in which the last move stands in a line of ConnectLength or more.
int32_t LinesThroughLastMove() {
    // Without a move there is no last cell, and Moves[-1] would be read.
    if (Game.MoveCount == 0) return 0;
    const TCellPos last = Game.Moves[Game.MoveCount - 1];
    const int32_t tile = Game.Board[last.Row][last.Col];
    int32_t lines = 0;
    for (int32_t dir = 0; dir < 4; ++dir) {
        // Adds 1 for each direction that qualifies: a tile completing a row and a diagonal gives
        // 2.
        lines += LineThrough(last.Row, last.Col, dir, tile) >= Game.ConnectLength;
    }
    return lines;
}

// WinLine[0..L-1]: L consecutive cells, in scan order along one direction, all
// holding the winner's tile, the last move among them.
const char* WinLineBroken() {
    const int32_t length = Game.ConnectLength;
    for (int32_t i = 0; i < length; ++i) {
        if (!IsInside(Game.WinLine[i].Row, Game.WinLine[i].Col))
            return "WinLine holds a cell off the board";
    }
    const TCellPos first = Game.WinLine[0];
    // The first two cells give the step, for example (7, 3) and (8, 4) give (1, 1); every later
    // cell must then be first + i * step.
    const TCellPos step{Game.WinLine[1].Row - first.Row, Game.WinLine[1].Col - first.Col};
    bool knownStep = false;
    for (const Direction dir : LineDirections) {
        knownStep = knownStep || (step.Row == dir.RowStep && step.Col == dir.ColStep);
    }
    if (!knownStep) return "WinLine cells are not consecutive along one line";
    // MoveCount is at least 1 here: OutcomeBroken has already returned when no line runs through a
    // last move.
    const TCellPos last = Game.Moves[Game.MoveCount - 1];
    const int32_t tile = TileOf((Game.MoveCount - 1) % 2);
    bool holdsLast = false;
    for (int32_t i = 0; i < length; ++i) {
        const TCellPos cell = Game.WinLine[i];
        if (cell != TCellPos{first.Row + i * step.Row, first.Col + i * step.Col}) {
            return "WinLine cells are not consecutive along one line";
        }
        if (Game.Board[cell.Row][cell.Col] != tile)
            return "WinLine holds a cell without the winner's tile";
        holdsLast = holdsLast || cell == last;
    }
    if (!holdsLast) return "WinLine does not hold the last move";
    return nullptr;
}

// No tile is played once a game is won: neither side of the last move may
// hold a whole line of its own.
const char* LineStoodBeforeLastMove() {
    const TCellPos last = Game.Moves[Game.MoveCount - 1];
    const int32_t tile = Game.Board[last.Row][last.Col];
    for (const Direction dir : LineDirections) {
        for (const int32_t sign : {-1, +1}) {
            // With ConnectLength 5, a last tile joining 4 cells and 3 is a legal line of 8, while
            // 5 on one side means the game was won before it.
            const int32_t side =
                LikeCellsBeyond(last, sign * dir.RowStep, sign * dir.ColStep, tile);
            if (side >= Game.ConnectLength)
                return "a line of ConnectLength stood before the last move";
        }
    }
    return nullptr;
}

// Relies on RunCount matching the board, which is checked before.
const char* OutcomeBroken() {
    const int32_t outcome = Game.Outcome;
    if (outcome != goPlaying && outcome != goWon && outcome != goDrawn) {
        return "Outcome is not playing, won or drawn";
    }
    const int32_t lines = LinesThroughLastMove();
    if (outcome != goWon) {
        // Either player's line counts, since a game that is not won can hold none.
        if (LongRuns(0) + LongRuns(1) > 0) {
            return "a line of ConnectLength stands on the board but the game is not won";
        }
        const bool full = Game.MoveCount == CellCount();
        if (outcome == goDrawn && !full) return "Outcome is drawn but the board is not full";
        if (outcome == goPlaying && full) return "Outcome is playing on a full board";
        return nullptr;
    }
    // This also catches a win claimed on an empty board, where the count of lines is 0.
    if (lines == 0) return "Outcome is won but the last move completes no line";
    const int32_t winner = (Game.MoveCount - 1) % 2;
    // Each long run of the winner must pass through the last move: two lines through it need two
    // runs in RunCount, and a third run would lie elsewhere. The other player may have none.
    if (LongRuns(winner) != lines || LongRuns(winner ^ 1) != 0) {
        return "a line of ConnectLength lies away from the last move";
    }
    if (const char* broken = WinLineBroken()) return broken;
    return LineStoodBeforeLastMove();
}

}  // namespace

int32_t LineThrough(int32_t row, int32_t col, int32_t dir, int32_t tile) {
    const Direction step = LineDirections[dir];
    const TCellPos cell{row, col};
    // The cell itself counts as 1 whatever it holds, so an empty cell can be asked about too: 2
    // tiles before and 1 after give 4.
    return 1 + LikeCellsBeyond(cell, -step.RowStep, -step.ColStep, tile) +
           LikeCellsBeyond(cell, step.RowStep, step.ColStep, tile);
}

int32_t LongestLineThrough(int32_t row, int32_t col, int32_t tile) {
    int32_t longest = 0;
    for (int32_t dir = 0; dir < 4; ++dir) {
        const int32_t length = LineThrough(row, col, dir, tile);
        if (length > longest) longest = length;
    }
    return longest;
}

const char* FirstBrokenInvariant() {
    // In this order: later checks rely on the sizes, the move list and RunCount.
    using Check = const char* (*)();
    const Check checks[] = {SettingsBroken,  BoardCodesBroken, MoveCountBroken, MovesBroken,
                            OccupancyBroken, TurnBroken,       RunCountBroken,  OutcomeBroken};
    for (const Check check : checks) {
        if (const char* broken = check()) return broken;
    }
    return nullptr;
}

// Whole arrays are copied, entries beyond MoveCount included; WinLine and the settings are not
// part of a snapshot.
void TakeSnapshot(PositionSnapshot& snapshot) {
    std::memcpy(snapshot.Board, Game.Board, sizeof snapshot.Board);
    snapshot.MoveCount = Game.MoveCount;
    std::memcpy(snapshot.Moves, Game.Moves, sizeof snapshot.Moves);
    snapshot.CurrentPlayer = Game.CurrentPlayer;
    snapshot.Outcome = Game.Outcome;
    std::memcpy(snapshot.RunCount, Game.RunCount, sizeof snapshot.RunCount);
}

const char* FirstChangeSince(const PositionSnapshot& snapshot) {
    if (std::memcmp(snapshot.Board, Game.Board, sizeof snapshot.Board) != 0) return "Board changed";
    if (snapshot.MoveCount != Game.MoveCount) return "MoveCount changed";
    // A count outside the array's range compares no moves instead of reading past the end; the two
    // counts are already known to be equal.
    const int32_t count =
        snapshot.MoveCount < 0 || snapshot.MoveCount > MaxMoves ? 0 : snapshot.MoveCount;
    const size_t validMoves = sizeof(TCellPos) * static_cast<size_t>(count);
    // Entries past MoveCount are not part of the position and may differ.
    if (std::memcmp(snapshot.Moves, Game.Moves, validMoves) != 0) return "Moves changed";
    if (snapshot.CurrentPlayer != Game.CurrentPlayer) return "CurrentPlayer changed";
    if (snapshot.Outcome != Game.Outcome) return "Outcome changed";
    if (std::memcmp(snapshot.RunCount, Game.RunCount, sizeof snapshot.RunCount) != 0) {
        return "RunCount changed";
    }
    return nullptr;
}

}  // namespace gridmoor
