// The candidate cells: the empty cells next to a tile, in row-major order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/Score.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Candidates.h"
#include "tests/support/FullBoards.h"

namespace gridmoor {
namespace {

using test::BoardSetup;
using test::Picture;

// Expected holds board coordinates, not places in the picture: with Top 5 and Left 7 the picture
// "X" is a tile at (5, 7), and its neighbours are listed around that cell.
struct CandidateCase {
    const char* Name;
    Picture Tiles;
    BoardSetup Setup;
    std::vector<TCellPos> Expected;
};

void PrintTo(const CandidateCase& c, std::ostream* out) { *out << c.Name; }

class CandidatesTest : public ::testing::TestWithParam<CandidateCase> {};

// Whole vectors are compared, so a wrong order, a cell listed twice and a missing cell fail alike.
TEST_P(CandidatesTest, ListsTheEmptyNeighboursOfTilesInRowMajorOrder) {
    const CandidateCase& c = GetParam();
    test::SetUpBoard(c.Tiles, c.Setup);
    EXPECT_EQ(test::CandidatesNow(), c.Expected) << test::BoardText();
}

// A lone tile has eight neighbours inside the board, five on an edge and three in a corner. In
// TwoTilesShareNeighbours the tiles at (3, 3) and (3, 5) have eight each, but (2, 4), (3, 4) and
// (4, 4) belong to both, which leaves 16 - 3 = 13 cells. The two-by-two block of
// OccupiedNeighboursAreNoCandidates leaves the ring of 12 cells around it.
INSTANTIATE_TEST_SUITE_P(
    Boards, CandidatesTest,
    ::testing::Values(
        CandidateCase{"EmptyBoard", {}, {}, {}},
        CandidateCase{"OneTileInTheMiddle",
                      {"X"},
                      {.Top = 5, .Left = 7},
                      {{4, 6}, {4, 7}, {4, 8}, {5, 6}, {5, 8}, {6, 6}, {6, 7}, {6, 8}}},
        CandidateCase{"TopLeftCorner", {"O"}, {.ToMove = 0}, {{0, 1}, {1, 0}, {1, 1}}},
        // A board wider than high: the bottom right corner is (15, 39).
        CandidateCase{"BottomRightCornerOfAWideBoard",
                      {"X"},
                      {.Cols = 40, .Top = 15, .Left = 39},
                      {{14, 38}, {14, 39}, {15, 38}}},
        CandidateCase{"TopEdge", {"X"}, {.Left = 7}, {{0, 6}, {0, 8}, {1, 6}, {1, 7}, {1, 8}}},
        CandidateCase{"LeftEdge", {"X"}, {.Top = 7}, {{6, 0}, {6, 1}, {7, 1}, {8, 0}, {8, 1}}},
        // On a 64-column board a row fills its whole occupancy word: columns 0
        // and 63 are the ends of the row, not neighbours of each other.
        CandidateCase{"LastColumnOfTheWidestBoard",
                      {"X"},
                      {.Cols = 64, .Top = 5, .Left = 63},
                      {{4, 62}, {4, 63}, {5, 62}, {6, 62}, {6, 63}}},
        CandidateCase{"FirstColumnOfTheWidestBoard",
                      {"X"},
                      {.Cols = 64, .Top = 5},
                      {{4, 0}, {4, 1}, {5, 1}, {6, 0}, {6, 1}}},
        // Diagonal across the row ends: each tile would make the other end a candidate if they
        // wrapped.
        CandidateCase{
            "BothEndsOfTheWidestBoardInNeighbouringRows",
            {"X" + std::string(63, '.'), std::string(63, '.') + "O"},
            {.Cols = 64, .Top = 5},
            {{4, 0}, {4, 1}, {5, 1}, {5, 62}, {5, 63}, {6, 0}, {6, 1}, {6, 62}, {7, 62}, {7, 63}}},
        // Shared neighbours come once; both players' tiles count.
        CandidateCase{"TwoTilesShareNeighbours",
                      {"X.O"},
                      {.Top = 3, .Left = 3},
                      {{2, 2},
                       {2, 3},
                       {2, 4},
                       {2, 5},
                       {2, 6},
                       {3, 2},
                       {3, 4},
                       {3, 6},
                       {4, 2},
                       {4, 3},
                       {4, 4},
                       {4, 5},
                       {4, 6}}},
        CandidateCase{"OccupiedNeighboursAreNoCandidates",
                      {"XO", "OX"},
                      {.Top = 3, .Left = 3},
                      {{2, 2},
                       {2, 3},
                       {2, 4},
                       {2, 5},
                       {3, 2},
                       {3, 5},
                       {4, 2},
                       {4, 5},
                       {5, 2},
                       {5, 3},
                       {5, 4},
                       {5, 5}}},
        CandidateCase{"LastEmptyCell",
                      test::NearlyFullWithoutLine,
                      {.Connect = 4},
                      {test::LastCellWithoutLine}}),
    [](const ::testing::TestParamInfo<CandidateCase>& info) {
        // The returned string becomes part of the test's name, so the names in the table must be
        // unique and made of letters, digits and underscores, without blanks.
        return std::string(info.param.Name);
    });

// Continues the LastEmptyCell case by one move: the cell that was the sole candidate is filled,
// and the list must then be empty.
TEST(ListCandidates, FullBoardHasNone) {
    test::SetUpBoard(test::NearlyFullWithoutLine, {.Connect = 4});
    // The last tile is placed as a move, not written into the board, so that the move count and
    // whatever the candidates are read from follow it.
    PlaceTile(test::LastCellWithoutLine.Row, test::LastCellWithoutLine.Col);
    // 16 rows of 16 cells make 256. Without this check an empty list could come from a board that
    // was never filled, as it does in the EmptyBoard case.
    ASSERT_EQ(Game.MoveCount, 256);
    EXPECT_EQ(test::CandidatesNow(), std::vector<TCellPos>{});
}

}  // namespace
}  // namespace gridmoor
