// The review of a game: each position found in order, each move's change of verdict from a
// table, the marks' choice and the words of the rows and marks.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "game/GameState.h"
#include "levels/MoveVerdict.h"
#include "levels/StrongWords.h"

namespace gridmoor {
namespace {

using TKind = TPositionFinding::TKind;

TPositionFinding Searched(int32_t score, bool byFours = false) {
    return TPositionFinding{
        .Kind = TKind::Searched, .Score = score, .Depth = 6, .WinByFours = byFours, .Best = {8, 9}};
}

TPositionFinding OfKind(TKind kind) {
    TPositionFinding finding;
    finding.Kind = kind;
    return finding;
}

const TPositionFinding Ended = OfKind(TKind::Lost);

struct TChangeCase {
    TPositionFinding Before;  // for the mover
    TPositionFinding After;   // for the other side
    TVerdictChange Change;
};

const TChangeCase ChangeCases[] = {
    {Searched(0), Searched(0), TVerdictChange::None},
    {Searched(0), Searched(WinIn(7), true), TVerdictChange::LetsWin},
    {Searched(300), Searched(WinIn(9)), TVerdictChange::LetsWin},
    {Searched(WinIn(5)), Searched(WinIn(4)), TVerdictChange::LetsWin},
    // Lost before, lost after: the move lost nothing.
    {Searched(-WinIn(6)), Searched(WinIn(5)), TVerdictChange::None},
    {Searched(WinIn(5)), Searched(-WinIn(4)), TVerdictChange::None},
    {Searched(WinIn(5)), Searched(-200), TVerdictChange::MissesWin},
    {Searched(WinIn(5)), Searched(0), TVerdictChange::MissesWin},
    {Searched(0), Searched(StrongEvenBand + 1), TVerdictChange::LeavesAhead},
    {Searched(400), Searched(300), TVerdictChange::LeavesAhead},
    {Searched(-StrongEvenBand), Searched(StrongEvenBand), TVerdictChange::None},
    {Searched(-300), Searched(500), TVerdictChange::None},  // behind before already
    {Searched(400), Searched(0), TVerdictChange::GivesUpLead},
    {Searched(400), Searched(-100), TVerdictChange::None},  // still ahead
    // The move that made the line, and positions not known.
    {Searched(WinIn(1)), Ended, TVerdictChange::None},
    {Searched(0), TPositionFinding{}, TVerdictChange::None},
    {TPositionFinding{}, Searched(WinIn(3), true), TVerdictChange::None},
};

TEST(MoveVerdict, EachChangeOfVerdict) {
    for (const TChangeCase& c : ChangeCases) {
        EXPECT_EQ(VerdictChange(c.Before, c.After), c.Change)
            << "before " << c.Before.Score << ", after " << c.After.Score;
    }
}

// The positions of a game of six moves, each for its side to move (Cross first): Circle's move
// 1 leaves Cross ahead, Cross's move 2 lets Circle win, Circle's move 3 misses that win, Cross's
// move 4 leaves Circle a little ahead, and Circle's move 5 makes the line.
std::vector<TPositionFinding> SixMoves() {
    return {Searched(0), Searched(0),   Searched(400), Searched(WinIn(9)),
            Searched(0), Searched(100), Ended};
}

TEST(MoveVerdict, MarksTheWorstChangesInTheOrderPlayed) {
    const std::vector<TPositionFinding> findings = SixMoves();
    EXPECT_EQ(MarkedMoves(findings, 3), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(MarkedMoves(findings, 1), (std::vector<int32_t>{2}));
    EXPECT_EQ(MarkedMoves(findings, 2), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(MarkedMoves(findings, 9), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(MarkedMoves(findings, 0).empty());
    // Within a kind of change, the larger fall first: move 2's from 0 to -600 before move 0's
    // from 0 to -100, both above move 1's lead given up.
    const std::vector<TPositionFinding> three{Searched(0), Searched(100), Searched(0),
                                              Searched(600)};
    EXPECT_EQ(MarkedMoves(three, 1), (std::vector<int32_t>{2}));
    EXPECT_EQ(MarkedMoves(three, 2), (std::vector<int32_t>{0, 2}));
}

TEST(MoveVerdict, RowsInTheStrongLevelsWords) {
    EXPECT_EQ(VerdictWords(Searched(WinIn(5), true), "Cross", "Circle"),
              "Circle wins by fours in 5 moves");
    EXPECT_EQ(VerdictWords(Searched(-WinIn(4)), "Cross", "Circle"), "Cross wins in 4 moves");
    EXPECT_EQ(VerdictWords(Searched(-300), "Cross", "Circle"), "Cross is ahead (depth 6)");
    EXPECT_EQ(VerdictWords(Searched(10), "Circle", "Cross"), "even (depth 6)");
    EXPECT_EQ(VerdictWords(Ended, "Circle", "Cross"), "Circle wins");
    EXPECT_EQ(VerdictWords(OfKind(TKind::Drawn), "Cross", "Circle"), "a draw");
    EXPECT_EQ(VerdictWords(TPositionFinding{}, "Cross", "Circle"), "");
}

TEST(MoveVerdict, MarksSayWhatTheMoveDidAndTheBetterCell) {
    // Best is {8, 9}: row 9, column 10 as the records write it.
    EXPECT_EQ(MarkWords(22, {3, 3}, Searched(0), Searched(WinIn(7), true), "Cross", "Circle"),
              "move 23, Cross: lets Circle win by fours; better 9,10");
    EXPECT_EQ(MarkWords(4, {3, 3}, Searched(0), Searched(WinIn(9)), "Circle", "Cross"),
              "move 5, Circle: lets Cross win; better 9,10");
    EXPECT_EQ(MarkWords(9, {3, 3}, Searched(WinIn(5), true), Searched(0), "Cross", "Circle"),
              "move 10, Cross: misses its win by fours; better 9,10");
    EXPECT_EQ(MarkWords(0, {3, 3}, Searched(0), Searched(200), "Cross", "Circle"),
              "move 1, Cross: leaves Circle ahead; better 9,10");
    // The search's own cell is no better than itself.
    EXPECT_EQ(MarkWords(6, {8, 9}, Searched(300), Searched(0), "Cross", "Circle"),
              "move 7, Cross: gives up its lead");
}

// 16 by 16, lines of five: Cross's open three across row 8, which Circle leaves open with its
// third move, far away, then Cross's open four and its line.
TSearchPosition OpenThree(int32_t moves) {
    TSearchPosition game;
    game.Rows = 16;
    game.Cols = 16;
    game.ConnectLength = 5;
    const TSearchMove cells[] = {{7, 6},  {0, 0}, {7, 7},   {0, 15}, {7, 8},
                                 {15, 0}, {7, 9}, {15, 15}, {7, 10}};
    for (int32_t i = 0; i < moves; ++i) game.Add(cells[i].Row, cells[i].Col);
    return game;
}

const TSearchLimits Small{0, 4000, 0, 0, true};

TEST(MoveVerdict, FindsEveryPositionInOrder) {
    TSearcher searcher;
    TSearchPosition game = OpenThree(6);
    std::vector<int32_t> order;
    std::vector<TPositionFinding> found;
    FindPositions(searcher, game, goPlaying, Small, nullptr,
                  [&](int32_t moves, const TPositionFinding& finding) {
                      order.push_back(moves);
                      found.push_back(finding);
                  });
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(game.MoveCount, 6);
    for (const TPositionFinding& finding : found) EXPECT_EQ(finding.Kind, TKind::Searched);
    // Cross to move with an open three wins by fours; Circle's third move let it.
    EXPECT_GT(found[6].Score, SearchWinBound);
    EXPECT_TRUE(found[6].WinByFours);
    EXPECT_EQ(VerdictChange(found[5], found[6]), TVerdictChange::LetsWin);
    EXPECT_EQ(MarkedMoves(found, 1), (std::vector<int32_t>{5}));
}

TEST(MoveVerdict, AFinishedGameEndsOnItsLine) {
    TSearcher searcher;
    TSearchPosition game = OpenThree(9);
    std::vector<TPositionFinding> found;
    FindPositions(searcher, game, goWon, Small, nullptr,
                  [&](int32_t, const TPositionFinding& finding) { found.push_back(finding); });
    ASSERT_EQ(found.size(), 10u);
    EXPECT_EQ(found[8].Kind, TKind::Searched);
    EXPECT_EQ(found[9].Kind, TKind::Lost);
    EXPECT_EQ(VerdictWords(found[9], "Cross", "Circle"), "Cross wins");
}

TEST(MoveVerdict, AStopEndsTheReview) {
    TSearcher searcher;
    TSearchPosition game = OpenThree(6);
    std::atomic<bool> stop{false};
    int32_t told = 0;
    FindPositions(searcher, game, goPlaying, Small, &stop, [&](int32_t, const TPositionFinding&) {
        if (++told == 2) stop.store(true);
    });
    EXPECT_EQ(told, 2);
    EXPECT_EQ(game.MoveCount, 6);
}

}  // namespace
}  // namespace gridmoor
