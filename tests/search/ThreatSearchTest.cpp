// The search of threats on small pictures of the board: wins that need a
// three, which the search of fours cannot see, are found for lines of 4, 5
// and 6; a defender's four that breaks two threes keeps them from being a win.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "search/FourSearch.h"
#include "search/SearchBoard.h"
#include "search/SearchStop.h"
#include "search/ThreatSearch.h"

namespace gridmoor {
namespace {

// A picture's rows from the top left of a 16x16 board: 'x' the side to move,
// 'o' the other side, '.' empty.
using TPicture = std::vector<std::string>;

struct TThreats {
    TThreats() {
        board = std::make_unique<TSearchBoard>(7);
        fours = std::make_unique<TFourSearch>(*board, stop);
        threats = std::make_unique<TThreatSearch>(*board, stop, *fours);
        stop.Begin(0, TSearchStop::TClock::now(), false, nullptr);
    }

    // The picture on the board, x to move; passes give each stone its side.
    void Set(int32_t connect, const TPicture& picture) {
        board->Reset(16, 16, connect);
        for (const char side : {'x', 'o'})
            for (size_t r = 0; r < picture.size(); ++r)
                for (size_t c = 0; c < picture[r].size(); ++c) {
                    if (picture[r][c] != side) continue;
                    if (board->SideToMove() != (side == 'x' ? 0 : 1)) board->Pass();
                    board->Play(
                        TSearchBoard::CellOf(static_cast<int32_t>(r), static_cast<int32_t>(c)));
                }
        if (board->SideToMove() != 0) board->Pass();
    }

    // The first move of a win with at most threes threes, or -1; the board
    // is as it was after the search.
    int32_t FirstMove(int32_t threes, int32_t& score) {
        const uint64_t key = board->Key();
        const int32_t move = threats->FirstMove(threes, 30, 1 << 20, score);
        EXPECT_EQ(board->Key(), key);
        EXPECT_TRUE(board->Recount());
        return move;
    }

    TSearchStop stop;
    std::unique_ptr<TSearchBoard> board;
    std::unique_ptr<TFourSearch> fours;
    std::unique_ptr<TThreatSearch> threats;
};

struct TWin {
    const char* Name;
    int32_t Connect;
    TPicture Picture;
    std::vector<TSearchMove> Solutions;  // the first move is one of them
};

const TWin Wins[] = {
    // A split three on the row and a three on the column through one cell.
    {"TwoThreesOfFive",
     5,
     {"................", "................", "................", "................",
      "......x.........", "......x.........", "...x.x..........", "................",
      "............o...", "..........o.....", "............o..."},
     {{6, 6}}},
    // Lines of four: a three is two stones with room for an open line of three.
    {"TwoThreesOfFour",
     4,
     {"................", "................", "................", "................",
      "................", ".......x........", "......o.........", ".....x..........",
      "................", "............o...", "..........o....."},
     {{5, 5}, {7, 7}}},
    // Lines of six: a three is four stones.
    {"TwoThreesOfSix",
     6,
     {"................", "................", "................", "................",
      "................", "...xxx..........", "......x.........", "......x.........",
      "......x.........", "................", "...........o....", ".........o...o..",
      "................", "...........o...."},
     {{5, 6}}},
};

TEST(ThreatSearch, FindsWinsThatNeedAThree) {
    TThreats t;
    for (const TWin& win : Wins) {
        SCOPED_TRACE(win.Name);
        t.Set(win.Connect, win.Picture);
        EXPECT_EQ(t.fours->Wins(0, 40), 0) << "a win by fours alone";
        int32_t score = 0;
        const int32_t move = t.FirstMove(3, score);
        ASSERT_GE(move, 0);
        const TSearchMove found{TSearchBoard::RowOf(move), TSearchBoard::ColOf(move)};
        bool listed = false;
        for (const TSearchMove& m : win.Solutions) listed = listed || m == found;
        EXPECT_TRUE(listed) << found.Row << "," << found.Col;
        EXPECT_GT(score, SearchWinBound);
        EXPECT_GT(t.threats->Wins(0, 3, 30, 1 << 20), SearchWinBound);
        // With no three to spend, only fours are left: no win.
        EXPECT_LT(t.FirstMove(0, score), 0);
    }
}

// Two threes through (6,6), as above but on lines of five: o's three on
// column 7, held by x at its foot, makes a four on (6,7), a stop of the row;
// x must block it on (5,7) and o then stops the column. Without o's three
// the two threes win.
TEST(ThreatSearch, ADefendersFourThatStopsAThreeHolds) {
    const TPicture held = {"................", "................", "................",
                           "................", "......x.........", "......x.........",
                           "....xx..........", ".......o........", ".......o........",
                           ".......o........", ".......x........"};
    TPicture open = held;
    for (size_t r = 7; r <= 9; ++r) open[r][7] = '.';
    TThreats t;
    int32_t score = 0;
    t.Set(5, open);
    EXPECT_EQ(t.FirstMove(1, score), TSearchBoard::CellOf(6, 6));
    t.Set(5, held);
    EXPECT_GT(t.board->Fours(1).Size(), 0);
    EXPECT_LT(t.FirstMove(1, score), 0);
    EXPECT_EQ(t.threats->Wins(0, 1, 30, 1 << 20), 0);
}

// A node limit ends the search without a win and without harm to the board,
// and keeps nothing that a search with room then misses.
TEST(ThreatSearch, StopsAtItsNodeLimit) {
    TThreats t;
    t.Set(5, Wins[0].Picture);
    int32_t score = 0;
    EXPECT_EQ(t.threats->FirstMove(3, 30, 0, score), -1);
    EXPECT_TRUE(t.board->Recount());
    EXPECT_GE(t.FirstMove(3, score), 0);
}

}  // namespace
}  // namespace gridmoor
