// A node's moves against the other side's threats, on small pictured
// positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "search/FourSearch.h"
#include "search/MoveGeneration.h"

namespace gridmoor {
namespace {

// A picture's rows: 'x' the side to move's stones, 'o' the other side's,
// '.' an empty cell.
struct TPicture {
    const char* Name;
    int32_t Connect;
    std::vector<const char*> Rows;
};

using TCells = std::set<int32_t>;

// Puts the picture's stones in the top left corner of a board of its size
// or the smallest, the side to move last.
void PlaceStones(TSearchBoard& board, const TPicture& picture) {
    const auto rows = static_cast<int32_t>(picture.Rows.size());
    const auto cols = static_cast<int32_t>(std::string(picture.Rows[0]).size());
    board.Reset(std::max(rows, SearchMinRows), std::max(cols, SearchMinCols), picture.Connect);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) {
            const char mark = picture.Rows[static_cast<size_t>(r)][c];
            if (mark != 'x' && mark != 'o') continue;
            const int32_t side = mark == 'x' ? 0 : 1;
            if (board.SideToMove() != side) board.Pass();
            board.Play(TSearchBoard::CellOf(r, c));
        }
    if (board.SideToMove() != 0) board.Pass();
}

// The node's moves with a width of 2, so that the win's cells are cut.
TCells Moves(TSearchBoard& board, const TKeptCells* kept = nullptr) {
    TSearchParameters params;
    params.BranchWidth = 2;
    const int32_t history[TSearchBoard::CellCount] = {};
    auto moves = std::make_unique<TScoredMove[]>(SearchMaxMoves);
    const int32_t count = GenerateMoves(board, params, history, -1, true, moves.get(), kept);
    TCells cells;
    for (int32_t i = 0; i < count; ++i) cells.insert(moves[i].Cell);
    return cells;
}

// A quiet position where the other side wins by fours: a four that makes an
// open three on the column (at 1,5), our only block (1,6), then the open
// four at (4,5), the top of the column being the board's edge.
const TPicture QuietWinByFours = {"QuietWinByFours",
                                  5,
                                  {"..........", ".xooo.....", ".....o....", ".....o....",
                                   "..........", "..........", "..........", "...x..xx.."}};

TEST(MoveGeneration, TheCellsOfTheOtherSidesWinByFoursAreKeptBeyondTheWidth) {
    auto board = std::make_unique<TSearchBoard>(3);
    PlaceStones(*board, QuietWinByFours);
    ASSERT_EQ(board->CountAtLeast(1, clFlex4), 0);
    TSearchStop stop;
    stop.Begin(0, TSearchStop::TClock::now() + std::chrono::hours(1), false, nullptr);
    auto fours = std::make_unique<TFourSearch>(*board, stop);
    int16_t cells[TFourSearch::WinCellsMax];
    board->Pass();
    ASSERT_GT(fours->Wins(1, 8), 0);
    const int32_t count = fours->WinCells(1, cells);
    board->Undo();
    ASSERT_EQ(count, 3);
    EXPECT_EQ(cells[0], TSearchBoard::CellOf(1, 5)) << "the four";
    EXPECT_EQ(cells[1], TSearchBoard::CellOf(1, 6)) << "its block";
    EXPECT_EQ(cells[2], TSearchBoard::CellOf(4, 5)) << "the open four";

    const TCells cut = Moves(*board);
    ASSERT_EQ(cut.size(), 2u);
    const TKeptCells kept{cells, count};
    const TCells moves = Moves(*board, &kept);
    TCells expected = cut;
    expected.insert(cells, cells + count);
    EXPECT_EQ(moves, expected);
    EXPECT_GT(moves.size(), cut.size()) << "a cell of the win that the width cut";
}

}  // namespace
}  // namespace gridmoor
