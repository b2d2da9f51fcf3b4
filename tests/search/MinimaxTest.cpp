// The search's score against a plain minimax over the same moves: with every
// candidate searched to full depth (no width limit, no reductions), pruning,
// the table and the order of moves may change how the score is found but not
// what it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "search/Bench.h"
#include "search/Evaluation.h"
#include "search/FourSearch.h"
#include "search/MoveGeneration.h"
#include "search/SearchBoard.h"

namespace gridmoor {
namespace {

class TMinimax {
public:
    TMinimax(const TSearchPosition& position, const TSearchParameters& params)
        : board_(std::make_unique<TSearchBoard>(1)),
          fours_(std::make_unique<TFourSearch>(*board_, stop_)),
          params_(params) {
        board_->SetCellValues(params);
        board_->Reset(position.Rows, position.Cols, position.ConnectLength);
        for (int32_t i = 0; i < position.MoveCount; ++i)
            board_->Play(TSearchBoard::CellOf(position.Moves[i].Row, position.Moves[i].Col));
        stop_.Begin(0, {}, false, nullptr);
    }

    // The root's score, the rules of the search's nodes written plainly.
    int32_t Score(int32_t depth, int32_t ply = 0) {
        TSearchBoard& board = *board_;
        const int32_t me = board.SideToMove();
        const int32_t theirLines = board.Fives(1 - me).Size();
        if (ply > 0) {
            if (board.Fives(me).Size() > 0) return SearchWinScore - (ply + 1);
            if (theirLines > 1) return -(SearchWinScore - (ply + 2));
            if (theirLines == 0 && board.CountAtLeast(me, clFlex4) > 0)
                return SearchWinScore - (ply + 3);
            if (board.Full()) return 0;
        }
        if (theirLines == 1) ++depth;
        if (depth <= 0) {
            const int32_t win = fours_->Wins(ply, params_.LeafFourPlies);
            if (win > 0) return win;
            if (board.Fours(me).Size() > 0) return Evaluate(board, params_);
            board.Pass();
            const int32_t theirs = fours_->Wins(ply + 1, params_.LeafThreatPlies);
            board.Undo();
            return Evaluate(board, params_) - (theirs > 0 ? params_.LeafThreatPenalty : 0);
        }
        auto moves = std::make_unique<TScoredMove[]>(SearchMaxMoves);
        const int32_t count = GenerateMoves(board, params_, history_, -1, 0, moves.get());
        int32_t best = -SearchWinScore;
        for (int32_t i = 0; i < count; ++i) {
            TTrialMove trial(board, moves[i].Cell);
            best = std::max(best, -Score(depth - 1, ply + 1));
        }
        return count == 0 ? Evaluate(board, params_) : best;
    }

private:
    std::unique_ptr<TSearchBoard> board_;
    TSearchStop stop_;
    std::unique_ptr<TFourSearch> fours_;
    const TSearchParameters& params_;
    int32_t history_[TSearchBoard::CellCount] = {};
};

struct TCase {
    TPositionText Position;
    int32_t MaxDepth;  // the minimax's tree grows fast
};

constexpr TCase Cases[] = {
    {{20, 20, 5, "8,10 9,8 8,8 8,9 7,9 9,7 6,8 5,7 5,11 10,7 6,10 4,12 7,10 9,10 9,9 7,8"}, 3},
    {{20, 20, 5, "10,10 12,12 9,10 11,10 9,11 11,9 9,12 9,13 11,8 11,13 10,9 8,11"}, 3},
    {{16, 16, 4, "8,8 10,10 7,8"}, 3},
    {{32, 32, 6, "16,16 18,18 18,14 14,18 16,12 16,20 16,14 16,15 18,12 17,13"}, 2},
};

// The root's window about the last score, none, a narrow one that fails at
// nearly every depth and is widened, and a wider one, changes nothing either.
TEST(Minimax, SearchScoreIsTheMinimaxOfEveryCandidate) {
    TSearchParameters params;
    params.BranchWidth = 400;  // every candidate, in any order
    params.ReductionMove = 400;
    params.FutilityDepth = 0;  // no static cut-offs either
    const struct { int32_t Depth, Window; } windows[] = {{100, 1}, {1, 1}, {2, 60}};
    auto position = std::make_unique<TSearchPosition>();
    for (const TCase& c : Cases) {
        ParsePosition(c.Position, *position);
        for (int32_t depth = 1; depth <= c.MaxDepth; ++depth) {
            const int32_t expected = TMinimax(*position, params).Score(depth);
            for (const auto& window : windows) {
                SCOPED_TRACE(testing::Message()
                             << c.Position.Moves << " to depth " << depth << ", window "
                             << window.Window << " from depth " << window.Depth);
                params.AspirationDepth = window.Depth;
                params.AspirationWindow = window.Window;
                TSearcher searcher(1);
                searcher.SetParameters(params);
                const TSearchResult result = searcher.Think(*position, {0, 0, depth}, nullptr);
                if (result.Depth < depth) continue;  // decided before the search
                EXPECT_EQ(result.Score, expected);
            }
        }
    }
}

}  // namespace
}  // namespace gridmoor
