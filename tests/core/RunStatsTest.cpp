// Run statistics after placing and taking back a tile.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/RunStats.h"
#include "tests/support/BoardFixture.h"

namespace gridmoor {
namespace {

using test::BoardSetup;
using test::Picture;

// Checks how one placement changes the stored run counts and the last longest run, and that a
// take-back undoes the counts. Each case sets up a pictured board, snapshots both players' counts,
// places one tile and compares the differences with a sparse expected map. Both players share the
// global Game record, so the snapshot has to come before the placement. The counts are also
// compared with a fresh count of the board before and after the move.
struct RunCase {
    const char* Name;
    Picture Tiles;
    BoardSetup Setup;  // ToMove names the player who places Move
    // A board cell, not a picture cell: with Top 5 and Left 2, the gap at index 2 of "XX.XXX" is
    // (5, 4).
    TCellPos Move;
    std::map<int32_t, int32_t> Change;  // run length -> change of the mover's count
    // The longest run through the placed tile over all four line directions; runs of 4, 2 and 6
    // give 6.
    int32_t LastMaxRun;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RunCase's namespace;
// failures then show the case name.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.Name; }

std::map<int32_t, int32_t> CountChanges(const int32_t before[MaxRunLength + 1],
                                        const int32_t after[MaxRunLength + 1]) {
    std::map<int32_t, int32_t> changes;
    for (int32_t len = 0; len <= MaxRunLength; ++len) {
        // Unchanged lengths stay out, so an empty map means no change and a change at an
        // unexpected length fails the comparison.
        if (after[len] != before[len]) changes[len] = after[len] - before[len];
    }
    return changes;
}

class RunStatsTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunStatsTest, PlacingChangesTheMoversRunsAndTakingBackRestoresThem) {
    const RunCase& c = GetParam();
    test::SetUpBoard(c.Tiles, c.Setup);
    ASSERT_TRUE(RunCountMatchesBoard()) << test::BoardText();
    // Read before the placement, because the turn can pass to the other player with it.
    const int32_t mover = Game.CurrentPlayer;
    const int32_t other = mover ^ 1;
    int32_t before[2][MaxRunLength + 1];
    std::memcpy(before, Game.RunCount, sizeof before);

    PlaceTile(c.Move.Row, c.Move.Col);
    EXPECT_EQ(CountChanges(before[mover], Game.RunCount[mover]), c.Change) << test::BoardText();
    EXPECT_EQ(CountChanges(before[other], Game.RunCount[other]), (std::map<int32_t, int32_t>{}))
        << "the other player's counts never change";
    EXPECT_EQ(Game.LastMaxRun, c.LastMaxRun);
    EXPECT_TRUE(RunCountMatchesBoard()) << test::BoardText();

    TakeBack();
    EXPECT_EQ(std::memcmp(before, Game.RunCount, sizeof before), 0)
        << "take-back restores every count";
    // The value goes stale by design: after the gap case it still reads 6, though only runs of 2
    // and 3 remain.
    EXPECT_EQ(Game.LastMaxRun, c.LastMaxRun) << "removing a tile leaves LastMaxRun alone";
}

// A lone tile is not counted as a run: the first case expects no change, and the second gains a 2
// without losing a 1.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunStatsTest,
    ::testing::Values(
        RunCase{"FirstTileOfTheGame", {}, {}, {7, 7}, {}, 1},
        RunCase{"BesideOneLikeTile", {"X", "", "O"}, {.Top = 5, .Left = 5}, {5, 6}, {{2, +1}}, 2},
        RunCase{"FillsTheGapOfTwoAndThree",
                {"XX.XXX", "", "O.O.O.O.O"},
                {.Top = 5, .Left = 2},
                {5, 4},
                {{2, -1}, {3, -1}, {6, +1}},
                6},
        RunCase{"RunEndsAtTheBoardEdge",
                {"XX", "", "OO"},
                {.Left = 14},
                {0, 13},
                {{2, -1}, {3, +1}},
                3},
        RunCase{"RunEndsAtTheOtherTile",
                {"OXX.", "", "..O"},
                {.Top = 5, .Left = 2},
                {5, 5},
                {{2, -1}, {3, +1}},
                3},
        RunCase{"RunEndsAtAnEmptyCell",
                {"XX..X", "", "O.O.O"},
                {.Top = 5, .Left = 2},
                {5, 4},
                {{2, -1}, {3, +1}},
                3},
        RunCase{"RunAlongTheBottomEdge", {"OO", "", "", "X.X"}, {.Top = 12}, {15, 1}, {{3, +1}}, 3},
        RunCase{
            "CornerTouchDownRight", {"X", "", "..O"}, {.Top = 5, .Left = 5}, {6, 6}, {{2, +1}}, 2},
        RunCase{
            "CornerTouchDownLeft", {".X", "", "..O"}, {.Top = 5, .Left = 5}, {6, 5}, {{2, +1}}, 2},
        // Through (8, 8): a horizontal run of 4, a vertical run of 2 and a diagonal run of 6.
        RunCase{"SeveralDirectionsAtOnce",
                {"...X", "....X", ".....X", "......X", ".......XX", ".....XXX", "", "", "",
                 "O.O.O.O.O", "", "O.O.O.O"},
                {.Connect = 8, .Top = 3},
                {8, 8},
                {{2, +1}, {3, -1}, {4, +1}, {5, -1}, {6, +1}},
                6},
        // Three crosses and four circles: the circle player is to move.
        RunCase{"CircleJoinsItsOwnRuns",
                {"X.X.X", "OO.OO"},
                {.Connect = 8, .Top = 5, .Left = 2},
                {6, 4},
                {{2, -2}, {5, +1}},
                5},
        RunCase{"RowOfSixtyFour",
                {std::string(63, 'X'), "", std::string(32, 'O')},
                {.Rows = 16, .Cols = 64, .Connect = 8, .ToMove = 0},
                {0, 63},
                {{63, -1}, {64, +1}},
                64}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gridmoor
