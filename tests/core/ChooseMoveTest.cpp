// The computer's move choice: the random first move, the tactics shared by
// both levels, the first level's random candidate, hints, and the promise
// that the position is left as it was found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/ChooseMove.h"
#include "ai/Score.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Candidates.h"
#include "tools/Invariants.h"

namespace gridmoor {
namespace {

using test::BoardSetup;
using test::Picture;

// Two tests below depend on the spread of these seeds: they must lead to more than five different
// cells, and to at least one cell where the two levels disagree. Replacing or removing seeds can
// break those checks with no change in the move choice.
const unsigned Seeds[] = {1, 2, 3, 7, 11, 42, 99, 1234, 65535, 271828};

// The first random number the generator gives after std::srand(seed).
int FirstDraw(unsigned seed) {
    std::srand(seed);
    return std::rand();
}

// Seeding directly before the choice makes its first draw the one FirstDraw gives for the same
// seed, whatever was drawn earlier in the process.
TCellPos ChooseWithSeed(int32_t level, unsigned seed) {
    std::srand(seed);
    return ChooseMove(level);
}

TEST(ChooseMove, EmptyBoardDrawsTheRowThenTheColumn) {
    for (const int32_t level : {ptCOM1, ptCOM2}) {
        for (const unsigned seed : Seeds) {
            test::StartGame({.Rows = 20, .Cols = 50});
            std::srand(seed);
            // The two draws are separate statements because their order is what is tested. The
            // differing sizes, 20 and 50, also expose a choice that takes the remainders the wrong
            // way round.
            const int row = std::rand() % 20;
            const int col = std::rand() % 50;
            EXPECT_EQ(ChooseWithSeed(level, seed), (TCellPos{row, col}))
                << "level " << level << ", seed " << seed;
        }
    }
}

// Expected is a board cell, the picture's place moved by Top and Left. In
// OwnWinBeforeTheOthersWin, Top is 1, so the crosses of picture row 5 stand at (6, 3) to (6, 6),
// and (6, 2) completes five.
struct TacticsCase {
    const char* Name;
    Picture Tiles;
    BoardSetup Setup;
    TCellPos Expected;
};

void PrintTo(const TacticsCase& c, std::ostream* out) { *out << c.Name; }

class TacticsTest : public ::testing::TestWithParam<TacticsCase> {};

TEST_P(TacticsTest, BothLevelsPlayTheSameTactic) {
    const TacticsCase& c = GetParam();
    for (const int32_t level : {ptCOM1, ptCOM2}) {
        // Set up again for each level, so the second level's result does not rest on what the
        // first left behind.
        test::SetUpBoard(c.Tiles, c.Setup);
        ASSERT_EQ(Game.Outcome, goPlaying) << test::BoardText();
        EXPECT_EQ(ChooseWithSeed(level, 5), c.Expected) << "level " << level << "\n"
                                                        << test::BoardText();
    }
}

// Cells that complete or block a line are taken first in row-major order, but threats are taken
// last: in BlockBeforeOwnThreat both (8, 3) and (8, 8) stop the circles and (8, 3) is expected,
// while the three crosses at (3, 4) to (3, 6) are extended at (3, 7), not (3, 3). In the final
// case the circles at (9, 4) to (9, 6) have crosses at (9, 3) and (9, 8), leaving room for four,
// yet (9, 7) still wins over (5, 7).
INSTANTIATE_TEST_SUITE_P(
    Positions, TacticsTest,
    ::testing::Values(
        // Circles could complete a line earlier in row-major order; crosses are to move.
        TacticsCase{"OwnWinBeforeTheOthersWin",
                    {"...OOOO", "", "", "", "", "...XXXX"},
                    {.Connect = 5, .Top = 1},
                    {6, 2}},
        TacticsCase{"FirstOwnWinInRowMajorOrder",
                    {"..........X", "..........X", "..XXXX....X", "..........X", "", "", "", "", "",
                     "O.O.O.O", "", "O.O.O.O"},
                    {.Connect = 5, .Top = 2},
                    {1, 10}},
        // Crosses could make four in a row at (2, 5), but circles would complete five.
        TacticsCase{"BlockBeforeOwnThreat",
                    {"...XX.X", "", "", "", "", "", "....OOOO", "", "", "", "............X"},
                    {.Connect = 5, .Top = 2},
                    {8, 3}},
        TacticsCase{"FillingTheGapMakesALineLongerThanNeeded",
                    {"...XX.XX", "", "", "O.O.O.O"},
                    {.Connect = 4, .Top = 5},
                    {5, 5}},
        TacticsCase{"BlockingTheGapOfALongerLine",
                    {"...OO.OO", "", "", "X..X..X..X"},
                    {.Connect = 4, .Top = 5},
                    {5, 5}},
        // Circles' threats come later in row-major order than crosses' own.
        TacticsCase{"LastOwnThreatBeforeTheOthersThreat",
                    {"....XXX", "", "", "", "", "", "", "....OOO"},
                    {.Connect = 5, .Top = 3},
                    {3, 7}},
        // Circles begin and are to move; the crosses' threats come earlier.
        TacticsCase{"OwnThreatWhenCirclesBegin",
                    {"....XXX", "", "", "", "", "", "", "...OOO", "O........X"},
                    {.Connect = 5, .Begin = btCircle, .Top = 3},
                    {10, 6}},
        // The last of the circles' threats is walled in by crosses at both ends.
        TacticsCase{"LastOfTheOthersThreatsEvenWhenBlocked",
                    {"....OOO", "", "", "", "...XOOO.X", "", "", "", "X...X...X...X"},
                    {.Connect = 5, .Top = 5},
                    {9, 7}}),
    [](const ::testing::TestParamInfo<TacticsCase>& info) { return std::string(info.param.Name); });

// Scattered tiles with lines of 8: no tactic applies.
const Picture Scattered = {"X...O", "", "..X", "", "O...X", ".....O"};
// The offset of 5 keeps the tiles away from the edges, so no neighbour is cut off. The six tiles
// have 40 candidates between them, enough for different draws to land on different cells.
const BoardSetup ScatteredSetup{.Connect = 8, .Top = 5, .Left = 5};

TEST(ChooseMove, FirstLevelTakesTheCandidateAtTheDrawnIndex) {
    test::SetUpBoard(Scattered, ScatteredSetup);
    // Listed once for all seeds, which holds because choosing a move leaves the position
    // unchanged.
    const std::vector<TCellPos> candidates = test::CandidatesNow();
    ASSERT_GT(candidates.size(), 30u);
    std::set<std::pair<int32_t, int32_t>> chosen;
    for (const unsigned seed : Seeds) {
        // The draw is reduced by the size of the list: with 40 candidates a draw of 83 means index
        // 3. The choice then seeds the generator again, so the draw made here does not shift it.
        const TCellPos expected = candidates[FirstDraw(seed) % candidates.size()];
        const TCellPos cell = ChooseWithSeed(ptCOM1, seed);
        EXPECT_EQ(cell, expected) << "seed " << seed;
        chosen.insert({cell.Row, cell.Col});
    }
    EXPECT_GT(chosen.size(), 5u) << "the choice follows the generator";
}

TEST(ChooseMove, HintTypeChoosesLikeTheLevelOfTheSameNumber) {
    test::SetUpBoard(Scattered, ScatteredSetup);
    // If both levels picked the same cell for every seed, swapping the two hint types would go
    // unnoticed; one difference is enough to rule that out.
    bool levelsDiffer = false;
    for (const unsigned seed : Seeds) {
        const TCellPos first = ChooseWithSeed(ptCOM1, seed);
        const TCellPos second = ChooseWithSeed(ptCOM2, seed);
        levelsDiffer = levelsDiffer || !(first == second);
        Game.HintType = htCOM1;
        EXPECT_EQ(ChooseWithSeed(Game.HintType, seed), first) << "seed " << seed;
        Game.HintType = htCOM2;
        EXPECT_EQ(ChooseWithSeed(Game.HintType, seed), second) << "seed " << seed;
    }
    EXPECT_TRUE(levelsDiffer) << "the position tells the two levels apart";
}

// Positions to choose in: pictures, and the middle of seeded first-level games.
void SetUpPosition(int index) {
    // Indices 0 to 3 are pictures and the rest are played out. Index 3 puts its tiles at (28, 60)
    // and (31, 60), in the bottom right part of a 32 by 64 board.
    switch (index) {
        case 0: test::SetUpBoard(Scattered, ScatteredSetup); break;
        case 1: test::SetUpBoard({"...XX.XX", "", "", "O.O.O.O"}, {.Connect = 4, .Top = 5}); break;
        case 2:
            test::SetUpBoard({"....XXX", "", "....OOO", "O"},
                             {.Connect = 5, .Begin = btCircle, .Top = 3});
            break;
        case 3:
            test::SetUpBoard({"O", "", "", "X"},
                             {.Rows = 32, .Cols = 64, .Connect = 6, .Top = 28, .Left = 60});
            break;
        default: {
            // Starts from the current settings so that those not set here keep their values. Index
            // 4 gives a 32 by 32 board with lines of 6, index 5 one of 32 by 64 with lines of 8,
            // and the two differ in who begins.
            TSettings settings = CurrentSettings();
            settings.SizeY = 32;
            settings.SizeX = index == 4 ? 32 : 64;
            settings.ConnectLength = index == 4 ? 6 : 8;
            settings.BeginTile = index % 2;
            StoreSettings(settings);
            ClearGame();
            // Seeded by the index, so the same game is played each time the position is asked for,
            // once per level.
            std::srand(static_cast<unsigned>(index));
            for (int move = 0; move < 80 && Game.Outcome == goPlaying; ++move) {
                const TCellPos cell = ChooseMove(ptCOM1);
                PlaceTile(cell.Row, cell.Col);
            }
            // A game that ended within the 80 moves loses its last move, since a move can be
            // chosen only in a game in play.
            if (Game.Outcome != goPlaying) TakeBack();
        }
    }
}

TEST(ChooseMove, LeavesThePositionAsItFoundIt) {
    for (int position = 0; position < 6; ++position) {
        for (const int32_t level : {ptCOM1, ptCOM2}) {
            SetUpPosition(position);
            ASSERT_EQ(Game.Outcome, goPlaying) << "position " << position;
            static PositionSnapshot before;  // static: it holds the whole declared board
            TakeSnapshot(before);
            // Read before the choice, so the side it records is compared with the player who was
            // to move at the start.
            const int32_t mover = Game.CurrentPlayer;
            ChooseWithSeed(level, 3);
            EXPECT_EQ(FirstChangeSince(before), nullptr)
                << "position " << position << ", level " << level;
            EXPECT_EQ(Game.SearchDepth, 2);
            EXPECT_EQ(Game.AISide, mover);
        }
    }
}

// GoogleTest runs suites whose names end in DeathTest ahead of the others, because forking is
// unreliable once threads exist.
TEST(ChooseMoveDeathTest, AFinishedGameStopsTheProgram) {
#ifdef NDEBUG
    // Skipping returns from the test: with NDEBUG the assertion is compiled out and there would be
    // no death to see.
    GTEST_SKIP() << "assertions are off in this build";
#endif
    test::SetUpBoard({"XXXX", "OOO"}, {.Connect = 4});
    ASSERT_EQ(Game.Outcome, goWon) << test::BoardText();
    // The statement runs in a child process, so this process survives, and the text is matched as
    // a pattern against what the child writes to standard error.
    EXPECT_DEATH(ChooseMove(ptCOM1), "in a game in play");
}

}  // namespace
}  // namespace gridmoor
