// The board's kept line classes, levels, lists of four and five cells, side
// to move and key against a recount from the stones, after every move, pass
// and take-back of random games on every shape and line length.
#include <gtest/gtest.h>

#include <memory>

#include "search/Random.h"
#include "search/SearchBoard.h"

namespace gridmoor {
namespace {

struct TShape {
    int32_t Rows;
    int32_t Cols;
    int32_t Connect;
};

const TShape Shapes[] = {{16, 40, 4}, {20, 20, 5}, {32, 32, 6}, {16, 16, 7}, {32, 64, 8}};

// A random empty cell near the stones (anywhere for the first), which does
// not end the game.
int32_t RandomMove(const TSearchBoard& board, TSearchRandom& random) {
    for (;;) {
        const auto row = static_cast<int32_t>(random.Next() % board.Rows());
        const auto col = static_cast<int32_t>(random.Next() % board.Cols());
        const int32_t cell = TSearchBoard::CellOf(row, col);
        if (!board.IsEmpty(cell)) continue;
        if (board.MoveCount() > 0 && !board.Near(cell) && random.Next() % 8 != 0) continue;
        if (board.Level(cell, board.SideToMove()) == clWin) continue;
        return cell;
    }
}

TEST(SearchBoard, KeptCountsMatchARecountAfterEveryMoveAndUndo) {
    auto board = std::make_unique<TSearchBoard>(7);
    TSearchRandom random(99);
    // cell values of no pattern, so that a sum kept wrong cannot add up by chance
    auto values = std::make_unique<TSearchParameters>();
    for (int32_t i = 0; i < CombinationCount; ++i) {
        values->CellOwn.Value[i] = static_cast<int32_t>(random.Next() % 2001) - 1000;
        values->CellOther.Value[i] = static_cast<int32_t>(random.Next() % 2001) - 1000;
    }
    board->SetCellValues(*values);
    for (const TShape& shape : Shapes) {
        SCOPED_TRACE(testing::Message()
                     << shape.Rows << "x" << shape.Cols << " lines of " << shape.Connect);
        board->SetCellValues(*values);
        board->Reset(shape.Rows, shape.Cols, shape.Connect);
        ASSERT_TRUE(board->Recount());
        const uint64_t emptyKey = board->Key();
        constexpr int32_t Moves = 40;
        for (int32_t i = 0; i < Moves; ++i) {
            if (random.Next() % 6 == 0)
                board->Pass();
            else
                board->Play(RandomMove(*board, random));
            if (i == Moves / 2) board->SetCellValues(DefaultParameters());  // sums made again
            ASSERT_TRUE(board->Recount()) << "after move " << i + 1;
        }
        for (int32_t i = Moves; i > 0; --i) {
            board->Undo();
            ASSERT_TRUE(board->Recount()) << "after taking back move " << i;
        }
        EXPECT_EQ(board->Key(), emptyKey);
        EXPECT_EQ(board->SideToMove(), 0);
    }
}

// Random games long enough to make fours and fives for both sides: the lists
// hold exactly the cells a recount finds.
TEST(SearchBoard, FourAndFiveListsFollowLongGames) {
    auto board = std::make_unique<TSearchBoard>(3);
    TSearchRandom random(5);
    int32_t fours = 0, fives = 0;
    for (const TShape& shape : Shapes) {
        SCOPED_TRACE(testing::Message()
                     << shape.Rows << "x" << shape.Cols << " lines of " << shape.Connect);
        board->Reset(shape.Rows, shape.Cols, shape.Connect);
        for (int32_t i = 0; i < 120 && !board->Full(); ++i) {
            board->Play(RandomMove(*board, random));
            ASSERT_TRUE(board->Recount()) << "after move " << i + 1;
            fours += board->Fours(board->SideToMove()).Size();
            fives += board->Fives(board->SideToMove()).Size();
        }
    }
    EXPECT_GT(fours, 0);  // the games made what the lists are for
    EXPECT_GT(fives, 0);
}

// A pass changes the side to move and the key, and nothing else; taking it
// back restores both.
TEST(SearchBoard, PassGivesTheMoveAndKeysTheSide) {
    auto board = std::make_unique<TSearchBoard>(7);
    board->Reset(20, 20, 5);
    board->Play(TSearchBoard::CellOf(10, 10));
    const uint64_t key = board->Key();
    board->Pass();
    EXPECT_EQ(board->SideToMove(), 0);
    EXPECT_NE(board->Key(), key);
    EXPECT_EQ(board->MoveCount(), 1);
    EXPECT_EQ(board->LastMove(), TSearchBoard::PassMove);
    EXPECT_TRUE(board->Recount());
    const uint64_t passedKey = board->Key();
    board->Play(TSearchBoard::CellOf(10, 11));
    board->Undo();
    EXPECT_EQ(board->Key(), passedKey);
    board->Undo();
    EXPECT_EQ(board->SideToMove(), 1);
    EXPECT_EQ(board->Key(), key);
    // The same stones with the other side to move are another position.
    auto other = std::make_unique<TSearchBoard>(7);
    other->Reset(20, 20, 5);
    other->Pass();
    other->Play(TSearchBoard::CellOf(10, 10));
    EXPECT_EQ(other->SideToMove(), 0);
    EXPECT_NE(other->Key(), key);
    EXPECT_TRUE(other->Recount());
}

TEST(SearchBoard, TrialMoveIsTakenBackAtTheEndOfItsScope) {
    auto board = std::make_unique<TSearchBoard>(7);
    board->Reset(20, 20, 5);
    board->Play(TSearchBoard::CellOf(10, 10));
    const uint64_t key = board->Key();
    const int32_t cell = TSearchBoard::CellOf(10, 11);
    {
        TTrialMove trial(*board, cell);
        EXPECT_FALSE(board->IsEmpty(cell));
        EXPECT_EQ(board->MoveCount(), 2);
    }
    EXPECT_TRUE(board->IsEmpty(cell));
    EXPECT_EQ(board->MoveCount(), 1);
    EXPECT_EQ(board->Key(), key);
    EXPECT_TRUE(board->Recount());
}

}  // namespace
}  // namespace gridmoor
