// Placing and taking back tiles, and the outcome each placement gives.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/RunStats.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/FullBoards.h"

namespace gridmoor {
namespace {

using test::BoardSetup;
using test::Picture;

// Plays one move on a prepared board, checks the outcome and winning line it gives, then takes it
// back and checks that the position is restored. Further tests cover a turn forced by hand, the
// check that compares occupancy words and run counts with the board, and the asserted
// preconditions. All of them work on the global Game, so each sets up its own board before it
// acts. PlaceTile and TakeBack are used as a pair: the second undoes the latest move of the first.
struct OutcomeCase {
    const char* Name;
    Picture Tiles;
    BoardSetup Setup;
    TCellPos Move;
    int32_t Outcome;
    std::vector<TCellPos> WinLine;  // the first ConnectLength entries, when won
};

void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.Name; }

class OutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, PlacingDecidesTheGameAndTakingBackUndoesIt) {
    const OutcomeCase& c = GetParam();
    test::SetUpBoard(c.Tiles, c.Setup);
    ASSERT_EQ(Game.Outcome, goPlaying) << test::BoardText();
    // Saved before the move, because PlaceTile passes the turn even when the move ends the game.
    const int32_t mover = Game.CurrentPlayer;

    PlaceTile(c.Move.Row, c.Move.Col);
    EXPECT_EQ(Game.Board[c.Move.Row][c.Move.Col], TileOf(mover));
    EXPECT_EQ(Game.Moves[Game.MoveCount - 1], c.Move);
    EXPECT_EQ(Game.Outcome, c.Outcome) << test::BoardText();
    EXPECT_EQ(Game.CurrentPlayer, mover ^ 1) << "the turn passes, also when the game is over";
    // Copied before TakeBack so that it can be compared again afterwards. Only ConnectLength
    // entries are read, even if the run is longer: filling the gap in XX.XXX makes six in a row,
    // but with a length of four the line is columns 2 to 5.
    const std::vector<TCellPos> winLine(Game.WinLine, Game.WinLine + Game.ConnectLength);
    // WinLine is compared only after a win; for a game that goes on or is drawn its content isn't
    // part of what is checked.
    if (c.Outcome == goWon) {
        EXPECT_EQ(winLine, c.WinLine) << test::BoardText();
    }

    TakeBack();
    EXPECT_EQ(Game.Board[c.Move.Row][c.Move.Col], tileEmpty);
    EXPECT_EQ(Game.Outcome, goPlaying);
    EXPECT_EQ(Game.CurrentPlayer, mover) << "the player who made the move is to move again";
    // Taking back a tile may have to split a joined run into its old parts, so the counts are
    // checked against the board and not just the cell.
    EXPECT_TRUE(RunCountMatchesBoard()) << test::BoardText();
    if (c.Outcome == goWon) {
        EXPECT_EQ(std::vector<TCellPos>(Game.WinLine, Game.WinLine + Game.ConnectLength), winLine)
            << "TakeBack leaves WinLine alone";
    }
}

const Picture FiveOs = {"O.O.O.O.O"};

// When one move completes several lines, the order is horizontal, vertical, diagonal,
// anti-diagonal, and WinLine holds the first. Cells run left to right or top to bottom, so an
// anti-diagonal starts at its upper right end, as in (3, 6) to (6, 3). The scattered circles form
// no line; they make the tile counts equal so that a cross is to move.
INSTANTIATE_TEST_SUITE_P(
    Lines, OutcomeTest,
    ::testing::Values(
        OutcomeCase{"FifthInARowWins",
                    {"XXXX.", "", "OOOO."},
                    {.Connect = 5, .Top = 4, .Left = 3},
                    {4, 7},
                    goWon,
                    {{4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}},
        OutcomeCase{"FourInARowGoOn",
                    {"XXX..", "", "OOO.."},
                    {.Connect = 5, .Top = 4, .Left = 3},
                    {4, 6},
                    goPlaying,
                    {}},
        OutcomeCase{"JoinedRunsLongerThanTheLineWin",
                    {"XX.XXX", "", "O.O.O.O.O"},
                    {.Connect = 4, .Top = 4, .Left = 2},
                    {4, 4},
                    goWon,
                    {{4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        OutcomeCase{"LineFromColumnZero",
                    {"X.XXX", "", "OOOO."},
                    {.Connect = 5, .Top = 9},
                    {9, 1},
                    goWon,
                    {{9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}}},
        OutcomeCase{"LineToTheLastColumn",
                    {"XXX.X", "", "OOOO."},
                    {.Connect = 5, .Top = 9, .Left = 11},
                    {9, 14},
                    goWon,
                    {{9, 11}, {9, 12}, {9, 13}, {9, 14}, {9, 15}}},
        OutcomeCase{"VerticalBeforeDiagonal",
                    {"...X..X", "....X.X", ".....XX", "", "", "", "", "", "", "O.O.O.O.O.O"},
                    {.Connect = 4, .Top = 3},
                    {6, 6},
                    goWon,
                    {{3, 6}, {4, 6}, {5, 6}, {6, 6}}},
        OutcomeCase{"HorizontalBeforeVerticalAndAntiDiagonal",
                    {"......X..X", "......X.X", "......XX", "...XXX", "", "", "", "", "",
                     "O.O.O.O.O", "", "O.O.O.O"},
                    {.Connect = 4, .Top = 3},
                    {6, 6},
                    goWon,
                    {{6, 3}, {6, 4}, {6, 5}, {6, 6}}},
        OutcomeCase{"DiagonalBeforeAntiDiagonal",
                    {"...X.....X", "....X...X", ".....X.X", "", "", "", "", "", "", "O.O.O.O.O.O"},
                    {.Connect = 4, .Top = 3},
                    {6, 6},
                    goWon,
                    {{3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        OutcomeCase{"AntiDiagonalInScanOrder",
                    {"......X", "", "....X", "...X", "", "", "", "", "", "O.O.O"},
                    {.Connect = 4, .Top = 3},
                    {4, 5},
                    goWon,
                    {{3, 6}, {4, 5}, {5, 4}, {6, 3}}},
        OutcomeCase{"LastCellWithoutLineDraws",
                    test::NearlyFullWithoutLine,
                    {.Connect = 4},
                    test::LastCellWithoutLine,
                    goDrawn,
                    {}},
        OutcomeCase{"LastCellCompletingLineWins",
                    test::NearlyFullWithLine,
                    {.Connect = 4},
                    test::LastCellWithLine,
                    goWon,
                    {{0, 2}, {0, 3}, {0, 4}, {0, 5}}}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.Name); });

TEST(PlaceTile, PlaysForCurrentPlayerWhateverTheMoveCount) {
    // One cross at (5, 5) leaves MoveCount at 1 and the circles to move.
    test::SetUpBoard({"X"}, {.Top = 5, .Left = 5});
    ASSERT_EQ(Game.CurrentPlayer, 1);
    Game.CurrentPlayer = 0;  // as the move choice does to try the other side's move
    PlaceTile(5, 6);
    EXPECT_EQ(Game.Board[5][6], tileCross);
    // The new cross joins the one at (5, 5), which makes one run of two for player 0.
    EXPECT_EQ(Game.RunCount[0][2], 1);
    EXPECT_EQ(Game.CurrentPlayer, 1);
    TakeBack();
    // The turn goes back to the player who made the move. Deriving it from MoveCount, which is 1
    // again, would give player 1.
    EXPECT_EQ(Game.CurrentPlayer, 0);
    EXPECT_EQ(Game.RunCount[0][2], 0);
    EXPECT_EQ(Game.MoveCount, 1);
}

// Every case starts from three tiles on a 16 x 16 board.
void SetUpThreeTiles() { test::SetUpBoard({"XO", ".X"}, {.Top = 5, .Left = 5}); }

// The set-up has crosses at (5, 5) and (6, 6), a diagonal run of two, and a circle at (5, 6). Each
// false case breaks one thing: bit 6 of row 5 is that circle, cell (9, 9) is empty, and the last
// row lies below a 16-row board, so unused rows must be zero too.
TEST(DerivedStateMatchesBoard, HoldsThroughPlayAndCatchesAStaleWordOrCount) {
    const struct {
        const char* Name;
        // A plain function pointer is enough because the lambdas capture nothing and act on the
        // global Game.
        void (*Change)();
        bool Matches;
    } cases[] = {
        {"as set up", [] {}, true},
        {"after a placement", [] { PlaceTile(7, 7); }, true},
        {"after a placement and its take-back",
         [] {
             PlaceTile(7, 7);
             TakeBack();
         },
         true},
        {"tile without its occupancy bit", [] { Game.Occupied[5] &= ~(uint64_t{1} << 6); }, false},
        {"occupancy bit without a tile", [] { Game.Occupied[9] |= uint64_t{1} << 9; }, false},
        {"occupancy bit in an unused row", [] { Game.Occupied[MaxRows - 1] = 1; }, false},
        {"tile written past PlaceTile", [] { Game.Board[0][0] = tileCross; }, false},
        {"run count one too low", [] { --Game.RunCount[0][2]; }, false},
        {"run count of the other player", [] { ++Game.RunCount[1][2]; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rebuilt for every case, since the changes leave Game inconsistent and would carry over
        // into the next one.
        SetUpThreeTiles();
        c.Change();
        EXPECT_EQ(DerivedStateMatchesBoard(), c.Matches) << test::BoardText();
    }
}

// The asserted preconditions; assertions are on in the Debug (sanitizer) build.
TEST(MovesDeathTest, ABrokenPreconditionStopsTheProgram) {
#ifdef NDEBUG
    // GTEST_SKIP returns from the test here, so no death is expected where assert does nothing.
    GTEST_SKIP() << "assertions are off in this build";
#endif
    const struct {
        const char* Name;
        void (*Call)();
        // A pattern that has to match what the dying process writes to stderr, so rewording an
        // assertion in the game code means changing it here as well.
        const char* Message;
    } cases[] = {
        {"a taken cell", [] { PlaceTile(5, 6); }, "on an empty cell"},
        {"the row below the board", [] { PlaceTile(16, 0); }, "on a cell of the board"},
        {"a column left of the board", [] { PlaceTile(0, -1); }, "on a cell of the board"},
        {"the column right of the board", [] { PlaceTile(0, 16); }, "on a cell of the board"},
        {"a take-back before the first move",
         [] {
             // Empties the three-tile board, so MoveCount is 0 and there is no move to take back.
             ClearGame();
             TakeBack();
         },
         "needs a tile placed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUpThreeTiles();
        // The call runs in a child process, so the abort doesn't end the test run and Game in the
        // parent keeps its three tiles.
        EXPECT_DEATH(c.Call(), c.Message);
    }
}

}  // namespace
}  // namespace gridmoor
