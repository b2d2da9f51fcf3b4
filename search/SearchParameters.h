// Every tuned number of the strong level in one table: the evaluation's
// weights, the move order's weights and the search's margins and limits. The
// board only counts; what a count is worth is said here, and a tuner changes
// this one table (or loads one from a text of "name value..." lines).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "search/CellCombination.h"
#include "search/CellTables.h"
#include "search/LinePattern.h"

namespace gridmoor {

// The cell levels' order, as TCellLevel: none, three, double three, four,
// four-three, open four, win.
constexpr int32_t CellLevelCount = 7;

// A value in eighths for each combination of a cell's four line classes.
struct TCellTable {
    int32_t Value[CombinationCount];
};

// The table that values each combination at the sum of its classes' line
// values, times weight: the evaluation's values before they were fitted.
constexpr TCellTable LineSumTable(const int32_t (&lineValue)[lcCount], int32_t weight) {
    TCellTable table{};
    int32_t number = 0;
    for (int32_t a = 0; a < lcCount; ++a)
        for (int32_t b = a; b < lcCount; ++b)
            for (int32_t c = b; c < lcCount; ++c)
                for (int32_t d = c; d < lcCount; ++d)
                    table.Value[number++] =
                        weight * (lineValue[a] + lineValue[b] + lineValue[c] + lineValue[d]);
    return table;
}

constexpr TCellTable TableOf(const int32_t (&values)[CombinationCount]) {
    TCellTable table{};
    for (int32_t i = 0; i < CombinationCount; ++i) table.Value[i] = values[i];
    return table;
}

struct TSearchParameters {
    // Line values by class, for the move order and as the cell tables' seed.
    int32_t LineValue[lcCount] = {0, 1, 2, 4, 12, 14, 50, 45, 200, 800};

    // Evaluation: each empty cell is worth, in eighths, CellOwn of its
    // combination for the side to move and CellOther for the other side
    // (subtracted); a double three of the side to move that no four of the
    // other can answer is worth ThreatBonus, the other side's ThreatPenalty.
    // The cell tables are fitted (bench/tuned/make-cell-tables); their seed
    // is LineSumTable(LineValue, 6) and LineSumTable(LineValue, 5).
    TCellTable CellOwn = TableOf(FittedCellOwn);
    TCellTable CellOther = TableOf(FittedCellOther);
    int32_t ThreatBonus = 2000;
    int32_t ThreatPenalty = 494;
    // The first player's edge: added for the first player to move, taken
    // for the second, so that every leaf of a search sees it alike.
    int32_t FirstMoverBonus = 214;

    // Move order: what a stone makes for the mover and what it takes from the
    // other side, by cell level, and its line values weighed as here.
    int32_t AttackBonus[CellLevelCount] = {0, 400, 2000, 1500, 5000, 20000, 100000};
    int32_t DefenceBonus[CellLevelCount] = {0, 300, 1200, 1000, 3000, 12000, 60000};
    int32_t OwnLineOrder = 2;
    int32_t OtherLineOrder = 1;
    int32_t HistoryDivisor = 16;

    // Search: moves tried at a quiet node below the root, BranchWidth up to
    // depth WidthDepth and WidthPerPly more for each further ply of depth,
    // and the plies of the search of fours at a leaf and at the root.
    int32_t BranchWidth = 10;
    int32_t WidthDepth = 3;
    int32_t WidthPerPly = 0;
    int32_t LeafFourPlies = 12;
    int32_t RootFourPlies = 40;

    // The search of threats at the root, before the main search, where the
    // other side has no four: at most RootThreatThrees threes on a line of
    // play, RootThreatPlies plies and RootThreatNodes nodes (none: not run;
    // against the main search alone 8000 lost, -6 Elo, and 2000 gained nothing;
    // on 32x32 lines of six 3000 scored +0.0 in 258 games, 95 % -29 .. +29).
    int32_t RootThreatThrees = 3;
    int32_t RootThreatPlies = 30;
    int32_t RootThreatNodes = 0;

    // A leaf's static score where the side to move has no four and the
    // other side wins by fours after a pass, within LeafThreatPlies, is
    // lowered by LeafThreatPenalty.
    int32_t LeafThreatPlies = 4;
    int32_t LeafThreatPenalty = 2000;

    // Late moves that neither make nor stop a three are searched fewer plies
    // first, from this depth and this many moves on (again in full when
    // they beat alpha): ReductionBase + ln(depth) ln(move) / ReductionDivisor,
    // both in hundredths, rounded to an even count so that the horizon keeps
    // its side to move.
    int32_t ReductionDepth = 2;
    int32_t ReductionMove = 3;
    int32_t ReductionBase = 50;
    int32_t ReductionDivisor = 200;

    // From AspirationDepth on, the root searches AspirationWindow either side of
    // the last iteration's score first, twice as wide on the side it fails each time.
    int32_t AspirationDepth = 5;
    int32_t AspirationWindow = 150;

    // Up to depth FutilityDepth of a node that is not a principal
    // variation's, where neither side has a four or an open three to play: a
    // static score FutilityMargin a ply of depth above beta returns at once,
    // and at depth 1 one FutilityMargin below alpha does too. Without it
    // (depth 0) 32x32 lines of six scored -25 Elo in 42 games (-93 .. +42).
    int32_t FutilityDepth = 3;
    int32_t FutilityMargin = 500;
};

// The plies a late move is reduced by, by depth and by its place in the
// order, made from the table's reduction entries.
class TReductionTable {
public:
    static constexpr int32_t Size = 64;

    void Make(const TSearchParameters& parameters);
    int32_t Plies(int32_t depth, int32_t move) const {
        return plies_[std::min(depth, Size - 1)][std::min(move, Size - 1)];
    }

private:
    int8_t plies_[Size][Size] = {};
};

// The table as it is built, made once.
const TSearchParameters& DefaultParameters();

// The table's text: one "name value..." line per entry, in the table's order.
std::string ParametersText(const TSearchParameters& parameters);

// Reads such a text over parameters: every named entry must be known and
// carry all its values, each within its range; names left out keep their
// value. Empty lines and lines starting with '#' are skipped. On a fault it
// returns false with the reason in error and leaves parameters as they were.
bool ReadParameters(std::string_view text, TSearchParameters& parameters, std::string& error);

}  // namespace gridmoor
