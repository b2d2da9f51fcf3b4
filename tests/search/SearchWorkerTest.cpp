// A worker's root: the cell it is told to try first is tried first, whatever
// the table holds, so that a move which beats it at the root beats the last
// iteration's best even in an iteration stopped on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "search/Bench.h"
#include "search/MoveGeneration.h"
#include "search/SearchWorker.h"

namespace gridmoor {
namespace {

constexpr TPositionText Positions[] = {
    {20, 20, 5, "8,10 9,8 8,8 8,9 7,9 9,7 6,8 5,7 5,11 10,7 6,10 4,12 7,10 9,10 9,9 7,8"},
    {16, 16, 4, "8,8 10,10 7,8"},
};

TEST(SearchWorker, TheGivenFirstCellIsTriedFirst) {
    const TSearchParameters params;
    TTranspositionTable table;
    table.Resize(int64_t{1} << 20);
    auto worker = std::make_unique<TSearchWorker>(1, table, params);
    auto position = std::make_unique<TSearchPosition>();
    TScoredMove moves[SearchMaxMoves];
    const int32_t noHistory[TSearchBoard::CellCount] = {};
    int32_t beaten = 0;
    for (const TPositionText& text : Positions) {
        ParsePosition(text, *position);
        TSearchBoard& board = worker->Board();
        board.SetCellValues(params);
        board.Reset(position->Rows, position->Cols, position->ConnectLength);
        for (int32_t i = 0; i < position->MoveCount; ++i)
            board.Play(TSearchBoard::CellOf(position->Moves[i].Row, position->Moves[i].Col));
        const int32_t count = GenerateMoves(board, params, noHistory, -1, false, moves);
        for (int32_t k = 0; k < std::min(count, 8); ++k) {
            SCOPED_TRACE(testing::Message() << text.Moves << ", first cell " << moves[k].Cell);
            table.Clear();
            table.NewSearch();
            worker->Begin(0, {}, false, nullptr);
            ASSERT_GT(worker->RootMoves(), 0);
            worker->SearchRoot(2);  // the table's move is now the best at depth 2
            const TRootResult& root = worker->SearchRoot(3, moves[k].Cell);
            ASSERT_GE(root.Move, 0);
            EXPECT_EQ(root.Index == 0, root.Move == moves[k].Cell);
            if (root.Move != moves[k].Cell) ++beaten;
        }
    }
    EXPECT_GT(beaten, 0);  // some first cells were beaten, so the order was seen
}

}  // namespace
}  // namespace gridmoor
