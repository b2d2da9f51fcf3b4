// The strong level's clock: the optimum and the maximum of a move from the
// manager's limits, and the decision to start another iteration.
#include <gtest/gtest.h>

#include <algorithm>

#include "search/TimeManager.h"

namespace gridmoor {
namespace {

constexpr int64_t R = TimeReserveMs;

struct TMoveTimeCase {
    const char* Name;
    TTimeControl Control;
    int32_t EmptyCells;
    int64_t SpentMs;
    TMoveTime Expected;
};

class MoveTimeTest : public testing::TestWithParam<TMoveTimeCase> {};

TEST_P(MoveTimeTest, AnswersOptimumAndMaximum) {
    const TMoveTimeCase& c = GetParam();
    TTimeManager time;
    time.SetControl(c.Control);
    const TMoveTime answer = time.ForMove(c.EmptyCells, c.SpentMs);
    EXPECT_EQ(answer.OptimumMs, c.Expected.OptimumMs);
    EXPECT_EQ(answer.MaximumMs, c.Expected.MaximumMs);
    // Never beyond the turn or what is left, whatever the case.
    EXPECT_LE(answer.OptimumMs, answer.MaximumMs);
    EXPECT_LE(answer.MaximumMs, std::max(c.Control.TurnMs - R - c.SpentMs, FastestMoveMs));
    if (c.Control.TurnMs > 0) {  // a short turn is never overrun by the floor
        EXPECT_LE(answer.MaximumMs, std::max(c.Control.TurnMs / 4, c.Control.TurnMs - R));
    }
    if (c.Control.MatchMs > 0 && c.Control.LeftMs >= 0) {
        EXPECT_LE(answer.MaximumMs, std::max(c.Control.LeftMs - R - c.SpentMs, FastestMoveMs));
    }
}

// 400 cells free share the game's time among 25 moves, 4 of them among 2.
INSTANTIATE_TEST_SUITE_P(
    Limits, MoveTimeTest,
    testing::Values(
        TMoveTimeCase{"NoTurnIsFastest", {0, 0, -1}, 400, 0, {FastestMoveMs, FastestMoveMs}},
        TMoveTimeCase{
            "NoTurnIsFastestWithAGame", {0, 60000, 60000}, 400, 0, {FastestMoveMs, FastestMoveMs}},
        TMoveTimeCase{"TurnLessReserve", {300, 0, -1}, 400, 0, {300 - R, 300 - R}},
        TMoveTimeCase{"LongTurn", {10000, 0, -1}, 400, 0, {10000 - R, 10000 - R}},
        TMoveTimeCase{"AmpleGameLeavesTheTurn", {300, 180000, 180000}, 400, 0, {300 - R, 300 - R}},
        TMoveTimeCase{"GameNotToldLeftIsWhole", {300, 180000, -1}, 400, 0, {300 - R, 300 - R}},
        TMoveTimeCase{"GameSharedAmongMoves", {5000, 10000, 10000}, 400, 0, {400, 1200}},
        TMoveTimeCase{"NearTheEndFewerMoves", {5000, 10000, 1000}, 4, 0, {500, 1000 - R}},
        TMoveTimeCase{"LastCellTakesAllLeft", {5000, 10000, 1000}, 1, 0, {1000 - R, 1000 - R}},
        TMoveTimeCase{
            "LeftBelowReserve", {5000, 10000, 20}, 400, 0, {FastestMoveMs, FastestMoveMs}},
        TMoveTimeCase{"TurnBelowReserve", {R - 1, 0, -1}, 400, 0, {FastestMoveMs, FastestMoveMs}},
        TMoveTimeCase{"PreparationComesOff", {300, 0, -1}, 400, 50, {250 - R, 250 - R}},
        TMoveTimeCase{
            "PreparationBeyondTurn", {300, 0, -1}, 400, 400, {FastestMoveMs, FastestMoveMs}},
        TMoveTimeCase{"TurnBelowTheFloorGetsAQuarter", {12, 0, -1}, 400, 0, {3, 3}},
        TMoveTimeCase{"TurnOfThreeIsAnsweredAtOnce", {3, 0, -1}, 400, 0, {0, 0}},
        TMoveTimeCase{"HugeTurnIsClamped",
                      {INT64_MAX, 0, -1},
                      400,
                      0,
                      {LongestTimeMs - R, LongestTimeMs - R}},
        TMoveTimeCase{"HugeGameAndLeftAreClamped",
                      {INT64_MAX, INT64_MAX, INT64_MAX},
                      400,
                      0,
                      {LongestTimeMs / 25, 3 * (LongestTimeMs / 25)}}),
    [](const testing::TestParamInfo<TMoveTimeCase>& info) { return info.param.Name; });

TEST(TimeManager, TheLatestInfoCounts) {
    TTimeManager time;
    time.SetTurnMs(5000);
    time.SetMatchMs(10000);
    time.SetLeftMs(10000);
    EXPECT_EQ(time.ForMove(400).OptimumMs, 400);
    time.SetLeftMs(2500);
    EXPECT_EQ(time.ForMove(400).OptimumMs, 100);
    time.SetMatchMs(0);  // no game limit any more: the turn alone
    EXPECT_EQ(time.ForMove(400).OptimumMs, 5000 - R);
}

struct TIterationCase {
    const char* Name;
    int64_t OptimumMs;
    int64_t MaximumMs;
    TIterationState State;  // elapsed, stable iterations, score fall, root moves
    bool Starts;
};

class IterationTest : public testing::TestWithParam<TIterationCase> {};

TEST_P(IterationTest, StartsOrNot) {
    const TIterationCase& c = GetParam();
    EXPECT_EQ(StartsNextIteration(c.OptimumMs, c.MaximumMs, c.State), c.Starts);
}

// Most rows come in pairs that differ in one thing, which turns the answer.
// The next iteration starts while 0.8 of the target has gone: under a turn of
// 250 ms alone while 200 ms have; under a game's optimum of 100 ms (maximum
// 300) while 80 ms have when the move is steady, more or less as it is in doubt.
INSTANTIATE_TEST_SUITE_P(
    Situations, IterationTest,
    testing::Values(
        TIterationCase{"NoTimeLimitGoesOn", 0, 0, {100000, 9, 0, 40}, true},
        TIterationCase{"TurnStartsWithinItsShare", 250, 250, {199, 0, 0, 40}, true},
        TIterationCase{"TurnStopsPastItsShare", 250, 250, {201, 0, 0, 40}, false},
        TIterationCase{"TurnSettledMoveStillUsesIt", 250, 250, {190, 9, 0, 40}, true},
        TIterationCase{"TurnFewMovesStillUseIt", 250, 250, {190, 0, 0, 2}, true},
        TIterationCase{"TurnRisingScoreStillUsesIt", 250, 250, {190, 2, -300, 40}, true},
        TIterationCase{"NoOptimumIsTheMaximum", 0, 250, {190, 9, 0, 40}, true},
        TIterationCase{"OptimumBeyondMaximumIsTheMaximum", 900, 250, {201, 0, 0, 40}, false},
        TIterationCase{"SteadyScoreKeepsToOptimum", 100, 300, {79, 2, 0, 40}, true},
        TIterationCase{"SteadyScorePastOptimumShare", 100, 300, {81, 2, 0, 40}, false},
        TIterationCase{"ChangingMoveTakesMore", 100, 300, {120, 0, 0, 40}, true},
        TIterationCase{"SettledMoveTakesLess", 100, 300, {120, 5, 0, 40}, false},
        TIterationCase{"SettledMoveWithinItsShare", 100, 300, {47, 5, 0, 40}, true},
        TIterationCase{"FallingScoreTakesMore", 100, 300, {81, 2, 300, 40}, true},
        TIterationCase{"RisingScoreTakesNoMore", 100, 300, {81, 2, -300, 40}, false},
        TIterationCase{"InDoubtWithinMaximum", 100, 300, {239, 0, 600, 40}, true},
        TIterationCase{"InDoubtNeverPastMaximum", 100, 300, {241, 0, 600, 40}, false},
        TIterationCase{"FewMovesHalveIt", 100, 300, {50, 0, 0, 2}, false},
        TIterationCase{"ElapsedPastMaximum", 0, 270, {280, 0, 0, 40}, false}),
    [](const testing::TestParamInfo<TIterationCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace gridmoor
