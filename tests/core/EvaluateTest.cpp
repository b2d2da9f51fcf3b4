// The score of a position for AISide, from the outcome and the run counts.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "ai/Score.h"
#include "game/GameState.h"

namespace gridmoor {
namespace {

// Loads run counts, outcome and turn straight into the global Game, then checks the score Evaluate
// gives for AISide. No tile is placed, so the score has to come from those loaded fields and not
// from the board. The same call is also checked to leave Game unchanged, byte for byte.
struct ScoreCase {
    const char* Name;
    int32_t AISide;
    int32_t Outcome;
    int32_t CurrentPlayer;
    std::map<int32_t, int32_t> OwnRuns;    // run length -> count, for AISide
    std::map<int32_t, int32_t> OtherRuns;  // the same for the other player
    // Weights differ by side: a run of two is worth 5 to AISide but costs 10 when the other player
    // has it. With AISide 1, an own two and an opposing three give 5 - 50 = -45.
    int32_t Expected;
};

void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.Name; }

class EvaluateTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(EvaluateTest, ScoresTheRunCountsForAISide) {
    const ScoreCase& c = GetParam();
    // Must come first: it zeroes AISide and every run count, so lengths a case doesn't list count
    // as none.
    ClearGame();
    Game.AISide = c.AISide;
    Game.Outcome = c.Outcome;
    // After a win the turn has already passed, so CurrentPlayer is the loser: 1 here means player
    // 0 won.
    Game.CurrentPlayer = c.CurrentPlayer;
    for (const auto& [length, count] : c.OwnRuns) Game.RunCount[c.AISide][length] = count;
    for (const auto& [length, count] : c.OtherRuns) Game.RunCount[c.AISide ^ 1][length] = count;
    static TGameState before;
    before = Game;

    EXPECT_EQ(Evaluate(), c.Expected);
    EXPECT_EQ(std::memcmp(&before, &Game, sizeof Game), 0) << "Evaluate changes nothing";
}

// Ordinary sums stop at 8191 either way, one short of the 8192 of a won game. Nine opposing eights
// cost 9 * 1000 = 9000 and are clamped to -8191, while 8190 is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    Scores, EvaluateTest,
    ::testing::Values(
        ScoreCase{"NothingScoresZero", 0, goPlaying, 0, {}, {}, 0},
        ScoreCase{"OwnRunOfTwo", 0, goPlaying, 0, {{2, 1}}, {}, 5},
        ScoreCase{"OtherRunOfTwo", 0, goPlaying, 0, {}, {{2, 1}}, -10},
        ScoreCase{"BothRunsOfTwo", 0, goPlaying, 0, {{2, 1}}, {{2, 1}}, -5},
        ScoreCase{"SeenFromPlayerOne", 1, goPlaying, 0, {{2, 1}}, {{3, 1}}, 5 - 50},
        ScoreCase{"EveryLength",
                  0,
                  goPlaying,
                  1,
                  {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}},
                  {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}},
                  1565 - 1560},
        ScoreCase{"OtherRunOfEight", 1, goPlaying, 1, {}, {{8, 2}}, -2000},
        ScoreCase{"RunsOfNineAndMoreAddNothing",
                  0,
                  goPlaying,
                  0,
                  {{9, 1}, {15, 2}, {64, 1}},
                  {{9, 3}},
                  0},
        ScoreCase{"DrawnIsScoredByTheWeights", 0, goDrawn, 1, {{3, 2}}, {{2, 1}}, 10},
        ScoreCase{"WonByAISide", 0, goWon, 1, {}, {{8, 5}}, 8192},
        ScoreCase{"WonByTheOther", 1, goWon, 1, {{8, 5}}, {}, -8192},
        ScoreCase{"SumOf9000IsClamped", 0, goPlaying, 0, {{8, 11}, {4, 4}}, {}, 8191},
        ScoreCase{"SumOfMinus9000IsClamped", 1, goPlaying, 0, {}, {{8, 9}}, -8191},
        ScoreCase{
            "SumJustInsideIsKept", 0, goPlaying, 0, {{8, 10}, {5, 1}, {4, 1}, {3, 4}}, {}, 8190}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gridmoor
