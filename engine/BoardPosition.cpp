/*
 * Collects the tiles of a BOARD block, then checks and replays them as a game on Game. Begin must
 * precede the Add calls, and Apply follows the last one. Errors in the lines are remembered, not
 * reported at once, so the whole block is read before Apply returns the first of them. Replay goes
 * through PlaceTile, so the position is built by ordinary moves.
 */
#include "engine/BoardPosition.h"

#include <cassert>

#include "engine/Command.h"
#include "game/Moves.h"
#include "game/SavedGame.h"

namespace gridmoor {

void TBoardPosition::Begin() {
    count_ = 0;
    problem_ = nullptr;
}

void TBoardPosition::Add(std::string_view line, bool tooLong) {
    TTile tile{};
    if (tooLong || !ParseBoardLine(line, tile.X, tile.Y, tile.Field)) {
        Fail("a BOARD line is x,y,f");
    } else if (tile.Field != 1 && tile.Field != 2) {
        Fail("f is 1 for the engine's tile and 2 for the opponent's");
    } else if (count_ == MaxMoves) {
        // Keeps the next write inside tiles_, which has room for MaxMoves entries.
        Fail("more tiles than cells");
    } else {
        tiles_[count_++] = tile;
    }
}

const char* TBoardPosition::Check() const {
    if (problem_ != nullptr) return problem_;
    // One bit per column for each row: a tile at column 5 sets bit 32 of its row. The IsInside
    // test has to come first, as it keeps both the row index and the shift in range.
    uint64_t seen[MaxRows] = {};
    int32_t own = 0;
    for (int32_t i = 0; i < count_; ++i) {
        const TTile& t = tiles_[i];
        if (!IsInside(t.Y, t.X)) return "a tile lies off the board";
        const uint64_t bit = uint64_t{1} << t.X;
        if ((seen[t.Y] & bit) != 0) return "a cell is given twice";
        seen[t.Y] |= bit;
        if (t.Field == 1) ++own;
    }
    // With the engine to move, equal counts mean that it began, and one extra opponent tile means
    // that the opponent did. So 3 own and 4 opposing tiles pass, but 4 and 3 do not.
    const int32_t opponent = count_ - own;
    if (opponent != own && opponent != own + 1)
        return "the counts of tiles cannot come from a game with the engine to move";
    if (count_ == Game.SizeY * Game.SizeX) return "the board is full";
    return nullptr;
}

// Places the tiles alternately, each side's in the order sent, starting with
// firstField; stops at a tile that ends the game.
const char* TBoardPosition::Replay(int32_t firstField) {
    ClearGame();
    int32_t next[3] = {0, 0, 0};  // index of the next tile looked at, per field
    int32_t field = firstField;
    for (int32_t placed = 0; placed < count_; ++placed) {
        int32_t& i = next[field];
        while (tiles_[i].Field != field) ++i;
        PlaceTile(tiles_[i].Y, tiles_[i].X);
        ++i;
        if (Game.Outcome != goPlaying) return "the position already holds a winning line";
        // Swaps the sides: 1 becomes 2 and 2 becomes 1.
        field = 3 - field;
    }
    return nullptr;
}

const char* TBoardPosition::Apply() {
    if (const char* problem = Check()) return problem;
    int32_t own = 0;
    for (int32_t i = 0; i < count_; ++i) own += tiles_[i].Field == 1 ? 1 : 0;
    // Must exist before Replay clears Game. Leaving early without Keep restores the old position.
    TSavedGame before;  // put back when the new position fails
    // With 7 tiles of which 3 are own, 6 differs from 7, so the opponent begins and also places
    // the last tile. An empty position starts with field 1 and places nothing.
    const char* problem = Replay(2 * own == count_ ? 1 : 2);
    if (problem != nullptr) return problem;
    before.Keep();
    assert(DerivedStateMatchesBoard());
    return nullptr;
}

}  // namespace gridmoor
