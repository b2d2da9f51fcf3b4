// A node's moves against the other side's threats, on small pictured
// positions and on random ones against a trial of every empty cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "search/MoveGeneration.h"
#include "search/Random.h"

namespace gridmoor {
namespace {

// A picture's rows: 'x' the side to move's stones, 'o' the other side's,
// '*' an empty cell that must be among the moves, '.' any other empty cell.
struct TPicture {
    const char* Name;
    int32_t Connect;
    std::vector<const char*> Rows;
    const char* Useless;  // "row,col" of a four cell of the other side that stops nothing, or ""
};

using TCells = std::set<int32_t>;

// Puts the picture's stones on a board of its size, the side to move last.
TCells PlaceStones(TSearchBoard& board, const TPicture& picture) {
    const auto rows = static_cast<int32_t>(picture.Rows.size());
    const auto cols = static_cast<int32_t>(std::string(picture.Rows[0]).size());
    board.Reset(rows, cols, picture.Connect);
    TCells marked;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c) {
            const char mark = picture.Rows[static_cast<size_t>(r)][c];
            if (mark == '*') marked.insert(TSearchBoard::CellOf(r, c));
            if (mark != 'x' && mark != 'o') continue;
            const int32_t side = mark == 'x' ? 0 : 1;
            if (board.SideToMove() != side) board.Pass();
            board.Play(TSearchBoard::CellOf(r, c));
        }
    if (board.SideToMove() != 0) board.Pass();
    return marked;
}

TCells Moves(TSearchBoard& board) {
    const TSearchParameters params;
    const int32_t history[TSearchBoard::CellCount] = {};
    auto moves = std::make_unique<TScoredMove[]>(SearchMaxMoves);
    const int32_t count = GenerateMoves(board, params, history, -1, true, moves.get());
    TCells cells;
    for (int32_t i = 0; i < count; ++i) cells.insert(moves[i].Cell);
    return cells;
}

const TPicture Pictures[] = {
    // The far ends of an open three make a four of it, but leave it open.
    {"OpenThree", 5, {"..........", "..*ooo*...", "..........", "..x.x....."}, "1,1"},
    {"SplitThree", 5, {"..........", ".*o*oo*...", "..........", "...x.x...."}, ""},
    // Two fours at one cell: that cell, or the cell completing either four.
    {"DoubleFour",
     5,
     {".....*....", ".xooo**...", ".....o....", ".....o....", ".....o....", ".....x....",
      ".........."},
     ""},
    // Two open threes apart: nothing stops both, but our four gains a tempo.
    {"TwoThreesAndOurFour",
     5,
     {"...........", "..ooo......", "...........", ".......ooo.", "...........", "oxxx**.....",
      "..........."},
     "1,0"},
};

TEST(MoveGeneration, AnswersAThreatWithTheCellsThatStopItAndOurFours) {
    auto board = std::make_unique<TSearchBoard>(3);
    for (const TPicture& picture : Pictures) {
        SCOPED_TRACE(picture.Name);
        const TCells marked = PlaceStones(*board, picture);
        ASSERT_GT(board->CountAtLeast(1, clFlex4), 0);
        EXPECT_EQ(Moves(*board), marked);
        if (*picture.Useless == '\0') continue;
        const int32_t row = picture.Useless[0] - '0';
        const int32_t col = picture.Useless[2] - '0';
        const int32_t cell = TSearchBoard::CellOf(row, col);
        int32_t bestClass = lcNone;
        for (int32_t d = 0; d < 4; ++d)
            bestClass = std::max<int32_t>(bestClass, board->Class(cell, d, 1));
        EXPECT_GE(bestClass, lcBlock4) << "a four cell of theirs";
        EXPECT_EQ(Moves(*board).count(cell), 0u);
    }
}

// Random games until the other side threatens an open four or two fours.
struct TShape {
    int32_t Size;
    int32_t Connect;
};

bool StopsTheThreat(TSearchBoard& board, int32_t cell) {
    TTrialMove trial(board, cell);
    return board.CountAtLeast(board.SideToMove(), clFlex4) == 0;
}

TEST(MoveGeneration, ThreatAnswersAreEveryCellThatStopsItAndOurFours) {
    auto board = std::make_unique<TSearchBoard>(5);
    TSearchRandom random(17);
    int32_t positions = 0;
    for (const TShape shape : {TShape{12, 4}, TShape{15, 5}, TShape{18, 6}}) {
        for (int32_t game = 0; game < 300; ++game) {
            board->Reset(shape.Size, shape.Size, shape.Connect);
            for (int32_t ply = 0; ply < 40; ++ply) {
                const int32_t me = board->SideToMove();
                if (board->Fives(0).Size() + board->Fives(1).Size() > 0) break;
                if (board->CountAtLeast(1 - me, clFlex4) > 0) {
                    TCells expected;
                    bool stoppable = false;
                    for (int32_t r = 0; r < shape.Size; ++r)
                        for (int32_t c = 0; c < shape.Size; ++c) {
                            const int32_t cell = TSearchBoard::CellOf(r, c);
                            if (!board->IsEmpty(cell)) continue;
                            const bool stops = StopsTheThreat(*board, cell);
                            stoppable = stoppable || stops;
                            if (stops || board->Level(cell, me) >= clFour) expected.insert(cell);
                        }
                    if (stoppable || !expected.empty()) {
                        ++positions;
                        ASSERT_EQ(Moves(*board), expected) << "position " << positions;
                    }
                    break;
                }
                int32_t cell;
                do {
                    const auto r = static_cast<int32_t>(random.Next() % shape.Size);
                    const auto c = static_cast<int32_t>(random.Next() % shape.Size);
                    cell = TSearchBoard::CellOf(r, c);
                } while (!board->IsEmpty(cell) || (board->MoveCount() > 0 && !board->Near(cell)));
                board->Play(cell);
            }
        }
    }
    EXPECT_GT(positions, 100);
}

}  // namespace
}  // namespace gridmoor
