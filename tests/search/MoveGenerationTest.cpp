// A node's moves against the other side's cell of a four-three or of two
// threes: exactly the cells after which it has no such cell left, our fours,
// and our threes where the threat is no four-three; the table's move is
// tried only when it is one of them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "search/MoveGeneration.h"
#include "search/SearchBoard.h"

namespace gridmoor {
namespace {

// A picture's rows from the top left of a 16x16 board: 'x' the side to move,
// 'o' the other side, '.' empty.
using TPicture = std::vector<std::string>;

void Set(TSearchBoard& board, int32_t connect, const TPicture& picture) {
    board.Reset(16, 16, connect);
    for (const char side : {'x', 'o'})
        for (size_t r = 0; r < picture.size(); ++r)
            for (size_t c = 0; c < picture[r].size(); ++c) {
                if (picture[r][c] != side) continue;
                if (board.SideToMove() != (side == 'x' ? 0 : 1)) board.Pass();
                board.Play(TSearchBoard::CellOf(static_cast<int32_t>(r), static_cast<int32_t>(c)));
            }
    if (board.SideToMove() != 0) board.Pass();
}

int32_t Combinations(const TSearchBoard& board, int32_t side) {
    return board.CountAtLeast(side, clDoubleThree) - board.CountAtLeast(side, clFour) +
           board.CountAtLeast(side, clFourThree) - board.CountAtLeast(side, clFlex4);
}

// The near cells after which the other side has no cell of a four-three or
// two threes, and our fours and (against no four-three) threes.
std::set<int32_t> Answers(TSearchBoard& board) {
    const int32_t me = board.SideToMove();
    const bool fourThree = board.CountAtLeast(1 - me, clFourThree) > 0;
    std::set<int32_t> answers;
    for (int32_t r = 0; r < board.Rows(); ++r)
        for (int32_t c = 0; c < board.Cols(); ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!board.IsEmpty(cell) || !board.Near(cell)) continue;
            const TCellLevel own = board.Level(cell, me);
            board.Play(cell);
            const bool stops = Combinations(board, 1 - me) == 0;
            board.Undo();
            if (stops || own >= clFour || (!fourThree && own >= clThree)) answers.insert(cell);
        }
    return answers;
}

struct TCase {
    const char* Name;
    int32_t Connect;
    TPicture Picture;
};

const TCase Cases[] = {
    // o's (6,6) makes a three on the column and a split three on the row;
    // x's threes on row 10 outrun it.
    {"TwoThrees",
     5,
     {"................", "................", "................", "................",
      "......o.........", "......o.........", "...o.o..........", "................",
      "................", "................", "..........xx....", "................",
      "..........x....."}},
    // o's (6,6) makes a four on the row and a three on the column; x's three
    // cells do not answer it, its fours on row 12 do.
    {"FourThree",
     5,
     {"................", "................", "................", "................",
      "......o.........", "......o.........", "..xooo..........", "................",
      "................", "................", "..........xx....", "................",
      "..oxxx.........."}},
    // Lines of six: o's (7,7) makes two threes of four stones each.
    {"TwoThreesOfSix",
     6,
     {"................", "................", "................", "................",
      ".......o........", ".......o........", ".......o........", "....ooo.........",
      "................", "................", "..........xx....", "..........x....."}},
};

TEST(MoveGeneration, AgainstACombinationOnlyItsAnswers) {
    auto board = std::make_unique<TSearchBoard>(3);
    const TSearchParameters params;
    board->SetCellValues(params);
    const int32_t noHistory[TSearchBoard::CellCount] = {};
    auto moves = std::make_unique<TScoredMove[]>(SearchMaxMoves);
    TStopTable stops;
    for (const TCase& test : Cases) {
        SCOPED_TRACE(test.Name);
        Set(*board, test.Connect, test.Picture);
        ASSERT_EQ(Combinations(*board, 1), 1);
        const std::set<int32_t> answers = Answers(*board);
        for (TStopTable* table : {static_cast<TStopTable*>(nullptr), &stops}) {
            const int32_t count =
                GenerateMoves(*board, params, noHistory, -1, 0, moves.get(), table);
            std::set<int32_t> generated;
            for (int32_t i = 0; i < count; ++i) generated.insert(moves[i].Cell);
            EXPECT_EQ(generated, answers);
        }
        // The table's move is tried first only when it answers.
        int32_t other = -1;
        for (int32_t cell = 0; cell < TSearchBoard::CellCount && other < 0; ++cell)
            if (board->IsEmpty(cell) && board->Near(cell) && answers.count(cell) == 0) other = cell;
        ASSERT_GE(other, 0);
        for (const int32_t tableMove : {*answers.rbegin(), other}) {
            TMovePicker picker(*board, params, noHistory, tableMove, 0, moves.get(), stops);
            EXPECT_EQ(picker.Next() == tableMove, answers.count(tableMove) > 0);
        }
    }
}

}  // namespace
}  // namespace gridmoor
