// The search of fours against an exhaustive search of every sequence of fours
// on small random positions: each forced win of up to three fours that the
// exhaustive search finds is found, and none it does not.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "search/Random.h"
#include "search/Searcher.h"

namespace gridmoor {
namespace {

// A plain board, for the exhaustive search only: no kept classes.
class TPlainBoard {
public:
    TPlainBoard(int32_t size, int32_t connect)
        : size_(size), connect_(connect), cells_(size * size, Empty) {}

    bool Inside(int32_t r, int32_t c) const { return r >= 0 && r < size_ && c >= 0 && c < size_; }
    int32_t& At(int32_t r, int32_t c) { return cells_[r * size_ + c]; }
    int32_t At(int32_t r, int32_t c) const { return cells_[r * size_ + c]; }
    int32_t Size() const { return size_; }

    // Whether side's stone on the empty cell makes a line of connect or more.
    bool Completes(int32_t r, int32_t c, int32_t side) const {
        static constexpr int32_t Steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
        for (const auto& step : Steps) {
            int32_t run = 1;
            for (int32_t sign = -1; sign <= 1; sign += 2)
                for (int32_t k = 1;; ++k) {
                    const int32_t rr = r + sign * k * step[0], cc = c + sign * k * step[1];
                    if (!Inside(rr, cc) || At(rr, cc) != side) break;
                    ++run;
                }
            if (run >= connect_) return true;
        }
        return false;
    }

    // The empty cells where side completes a line.
    std::vector<int32_t> Completions(int32_t side) const {
        std::vector<int32_t> cells;
        for (int32_t r = 0; r < size_; ++r)
            for (int32_t c = 0; c < size_; ++c)
                if (At(r, c) == Empty && Completes(r, c, side)) cells.push_back(r * size_ + c);
        return cells;
    }

    static constexpr int32_t Empty = -1;

private:
    int32_t size_;
    int32_t connect_;
    std::vector<int32_t> cells_;
};

// Every sequence of up to fours fours by side, each met by its only block.
bool WinsByFoursExhaustively(TPlainBoard& board, int32_t side, int32_t fours) {
    const int32_t other = 1 - side;
    if (!board.Completions(side).empty()) return true;
    const std::vector<int32_t> threats = board.Completions(other);
    if (threats.size() > 1) return false;
    std::vector<int32_t> moves = threats;  // a threat of the other side must be taken
    if (moves.empty())
        for (int32_t cell = 0; cell < board.Size() * board.Size(); ++cell)
            if (board.At(cell / board.Size(), cell % board.Size()) == TPlainBoard::Empty)
                moves.push_back(cell);
    std::vector<std::pair<int32_t, int32_t>> foursToTry;  // the move and its block
    for (const int32_t cell : moves) {
        int32_t& stone = board.At(cell / board.Size(), cell % board.Size());
        stone = side;
        const std::vector<int32_t> wins = board.Completions(side);
        stone = TPlainBoard::Empty;
        if (wins.size() >= 2) return true;  // two threats: one stays
        if (wins.size() == 1) foursToTry.push_back({cell, wins[0]});
    }
    if (fours == 0) return false;
    for (const auto& [cell, block] : foursToTry) {
        int32_t& stone = board.At(cell / board.Size(), cell % board.Size());
        int32_t& reply = board.At(block / board.Size(), block % board.Size());
        stone = side;
        reply = other;
        const bool wins = WinsByFoursExhaustively(board, side, fours - 1);
        stone = reply = TPlainBoard::Empty;
        if (wins) return true;
    }
    return false;
}

TEST(WinByFours, AgreesWithAnExhaustiveSearchOnRandomPositions) {
    constexpr int32_t Size = 16;
    constexpr int32_t Fours = 3;
    TSearchRandom random(2024);
    TSearcher searcher(1);
    searcher.SetTableBytes(0);
    auto position = std::make_unique<TSearchPosition>();
    int32_t wins = 0, positions = 0;
    for (int32_t trial = 0; trial < 300; ++trial) {
        const auto connect = static_cast<int32_t>(4 + random.Next() % 3);
        TPlainBoard board(Size, connect);
        position->Rows = position->Cols = Size;
        position->ConnectLength = connect;
        position->MoveCount = 0;
        // Stones in a small square, none of them finishing a line.
        const auto stones = static_cast<int32_t>(14 + random.Next() % 14);
        for (int32_t tries = 0; position->MoveCount < stones && tries < 500; ++tries) {
            const auto r = static_cast<int32_t>(5 + random.Next() % 6);
            const auto c = static_cast<int32_t>(5 + random.Next() % 6);
            const int32_t side = position->MoveCount % 2;
            if (board.At(r, c) != TPlainBoard::Empty || board.Completes(r, c, side)) continue;
            board.At(r, c) = side;
            position->Add(r, c);
        }
        const int32_t toMove = position->MoveCount % 2;
        const bool expected = WinsByFoursExhaustively(board, toMove, Fours);
        EXPECT_EQ(searcher.WinsByFours(*position, Fours), expected)
            << "trial " << trial << ", lines of " << connect;
        wins += expected ? 1 : 0;
        ++positions;
    }
    // Both answers are common enough for the comparison to mean something.
    EXPECT_GT(wins, positions / 10);
    EXPECT_LT(wins, positions * 9 / 10);
}

}  // namespace
}  // namespace gridmoor
