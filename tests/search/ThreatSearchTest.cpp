// The search of threats on small pictures of the board: wins that need a
// three, which the search of fours cannot see, are found for lines of 4, 5
// and 6; a defender's four that breaks two threes keeps them from being a win.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "search/FourSearch.h"
#include "search/Random.h"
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

// Whether the side to move wins with one three at most, every reply of the
// other side tried: its moves are its fours and threes (the block alone where
// the other side has a line to complete), and with no three left, the search
// of fours, which WinByFoursTest holds to an exhaustive search of its own.
class TExhaustive {
public:
    TExhaustive(TSearchBoard& board, TFourSearch& fours) : board_(board), fours_(fours) {}

    bool Attack(int32_t threes) {
        const int32_t me = board_.SideToMove();
        const int32_t opp = 1 - me;
        if (board_.Fives(me).Size() > 0) return true;
        if (board_.Fives(opp).Size() > 1) return false;
        const int32_t forced = board_.Fives(opp).First();
        if (forced < 0 && board_.CountAtLeast(me, clFlex4) > 0) return true;
        if (forced < 0 && threes == 0) return fours_.Wins(0, 40) > 0;
        std::vector<int32_t> moves;
        if (forced >= 0) moves.push_back(forced);
        for (int32_t cell = 0; forced < 0 && cell < TSearchBoard::CellCount; ++cell)
            if (board_.IsEmpty(cell) && board_.Level(cell, me) >= clThree) moves.push_back(cell);
        for (const int32_t cell : moves) {
            const TCellLevel level = board_.Level(cell, me);
            const bool three = level == clThree || level == clDoubleThree;
            if (three && cell != forced && threes == 0) continue;
            TTrialMove move(board_, cell);
            if (Defend(three && cell != forced ? threes - 1 : threes)) return true;
        }
        return false;
    }

    bool Defend(int32_t threes) {
        const int32_t me = board_.SideToMove();
        if (board_.Fives(me).Size() > 0) return false;
        if (board_.Fives(1 - me).Size() > 1) return true;
        for (int32_t cell = 0; cell < TSearchBoard::CellCount; ++cell) {
            if (!board_.IsEmpty(cell)) continue;
            TTrialMove reply(board_, cell);
            if (!Attack(threes)) return false;
        }
        return true;
    }

private:
    TSearchBoard& board_;
    TFourSearch& fours_;
};

// On small random positions of every line length, each win the search of
// threats finds with one three holds against every reply, and so does its
// first move; with one three it finds the exhaustive search's wins.
TEST(ThreatSearch, WinsHoldAgainstEveryReply) {
    TThreats t;
    TExhaustive exhaustive(*t.board, *t.fours);
    TSearchRandom random(31);
    int32_t found = 0, exhaustiveWins = 0;
    for (int32_t trial = 0; trial < 300; ++trial) {
        const auto connect = static_cast<int32_t>(4 + trial % 5);
        t.board->Reset(16, 16, connect);
        // Stones in a small square, three in five the side to move's, with
        // passes between, none making a line to complete.
        const auto stones = static_cast<int32_t>(8 + random.Next() % 12);
        for (int32_t tries = 0; t.board->MoveCount() < stones && tries < 500; ++tries) {
            const auto r = static_cast<int32_t>(5 + random.Next() % 6);
            const auto c = static_cast<int32_t>(5 + random.Next() % 6);
            const int32_t side = random.Next() % 5 < 3 ? 0 : 1;
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!t.board->IsEmpty(cell) || t.board->Level(cell, side) == clWin) continue;
            if (t.board->SideToMove() != side) t.board->Pass();
            t.board->Play(cell);
            if (t.board->Fives(0).Size() + t.board->Fives(1).Size() > 0) t.board->Undo();
        }
        if (t.board->SideToMove() != 0) t.board->Pass();
        t.fours->Clear();
        if (t.fours->Wins(0, 40) > 0) continue;  // fours alone: not what is tested
        t.threats->Clear();
        int32_t score = 0;
        const int32_t move = t.FirstMove(1, score);
        const bool wins = exhaustive.Attack(1);
        exhaustiveWins += wins ? 1 : 0;
        if (move < 0) continue;
        ++found;
        EXPECT_TRUE(wins) << "trial " << trial << ", lines of " << connect;
        const bool three = t.board->Level(move, t.board->SideToMove()) < clFour;  // else a four
        TTrialMove first(*t.board, move);
        EXPECT_TRUE(exhaustive.Defend(three ? 0 : 1))
            << "trial " << trial << ": the first move " << TSearchBoard::RowOf(move) << ","
            << TSearchBoard::ColOf(move);
    }
    // Here it misses none, and wins are common enough to mean something.
    EXPECT_EQ(found, exhaustiveWins);
    EXPECT_GE(found, 10);
}

}  // namespace
}  // namespace gridmoor
