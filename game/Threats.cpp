#include "game/Threats.h"

#include <initializer_list>

#include "game/Directions.h"

namespace gridmoor {

namespace {

// The board with one more tile on one empty cell, as a trial move would leave it.
struct TBoardView {
    TCellPos Extra{-1, -1};
    int32_t ExtraTile = tileEmpty;

    int32_t At(int32_t row, int32_t col) const {
        if (!IsInside(row, col)) return -1;
        if (row == Extra.Row && col == Extra.Col) return ExtraTile;
        return Game.Board[row][col];
    }
};

// The run of `tile` that a tile on (row, col) would join along `dir`, and
// whether the cell past each end of it is empty.
struct TRun {
    int32_t Length;
    bool OpenBothEnds;
};

TRun RunThrough(const TBoardView& view, TCellPos cell, Direction dir, int32_t tile) {
    int32_t length = 1;
    bool open = true;
    for (const int32_t sign : {+1, -1}) {
        int32_t r = cell.Row + sign * dir.RowStep;
        int32_t c = cell.Col + sign * dir.ColStep;
        while (view.At(r, c) == tile) {
            ++length;
            r += sign * dir.RowStep;
            c += sign * dir.ColStep;
        }
        open = open && view.At(r, c) == tileEmpty;
    }
    return {length, open};
}

bool Completes(const TBoardView& view, TCellPos cell, int32_t tile) {
    for (const Direction dir : LineDirections) {
        if (RunThrough(view, cell, dir, tile).Length >= Game.ConnectLength) return true;
    }
    return false;
}

bool MakesOpenLineOneShort(TCellPos cell, int32_t tile) {
    for (const Direction dir : LineDirections) {
        const TRun run = RunThrough({}, cell, dir, tile);
        if (run.Length == Game.ConnectLength - 1 && run.OpenBothEnds) return true;
    }
    return false;
}

// True when a tile on `cell` gives the mover two cells or more that complete a
// line and did not before. Such a cell completes a line only through `cell`,
// so it lies on one of the four lines through it, within ConnectLength - 1.
bool MakesDoubleThreat(const TThreatMap& map, TCellPos cell, int32_t tile) {
    const TBoardView view{cell, tile};
    int32_t newWins = 0;
    for (const Direction dir : LineDirections) {
        for (int32_t k = 1 - Game.ConnectLength; k < Game.ConnectLength; ++k) {
            const TCellPos other{cell.Row + k * dir.RowStep, cell.Col + k * dir.ColStep};
            if (view.At(other.Row, other.Col) != tileEmpty) continue;
            if (map.Mark[other.Row][other.Col] == threatWin) continue;
            if (RunThrough(view, other, dir, tile).Length >= Game.ConnectLength) ++newWins;
        }
    }
    return newWins >= 2;
}

}  // namespace

void FindThreats(TThreatMap& map) {
    const int32_t own = TileOf(Game.CurrentPlayer);
    const int32_t other = TileOf(Game.CurrentPlayer ^ 1);
    map = {};
    // The mover's winning cells first: the double-threat test asks which are new.
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            if (Game.Board[r][c] == tileEmpty && Completes({}, {r, c}, own)) {
                map.Mark[r][c] = threatWin;
            }
        }
    }
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            if (Game.Board[r][c] != tileEmpty || map.Mark[r][c] == threatWin) continue;
            if (Completes({}, {r, c}, other)) {
                map.Mark[r][c] = threatBlock;
            } else if (MakesOpenLineOneShort({r, c}, own) || MakesDoubleThreat(map, {r, c}, own)) {
                map.Mark[r][c] = threatMake;
            }
        }
    }
}

}  // namespace gridmoor
