// The computer's reason for its cell: each rule of each level from a table of
// positions, with the figures it names, and the promise that asking for the
// reason changes neither the cell nor a single draw of the generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ai/ChooseMove.h"
#include "ai/Score.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Com2Reference.h"

namespace gridmoor {
namespace {

using test::BoardSetup;
using test::Picture;

// How many numbers `choose` drew from the generator seeded with `seed`: the
// draw that follows it is found again in the seeded sequence.
template <class Choose>
int DrawsUsed(unsigned seed, Choose choose) {
    std::srand(seed);
    choose();
    const int next = std::rand();
    std::srand(seed);
    for (int used = 0; used < 100000; ++used) {
        if (std::rand() == next) return used;
    }
    return -1;
}

// The exact value of the two-ply root: the best over the candidates of the
// worst reply, with no cut-off.
int32_t RootValue() { return test::Com2RootChoice(false).Best; }

struct ReasonCase {
    const char* Name;
    Picture Tiles;
    BoardSetup Setup;
    int32_t Level;
    TReasonRule Rule;
    int32_t Player;  // whose line; -1: the rule names none
    int32_t Length;  // of that line
};

void PrintTo(const ReasonCase& c, std::ostream* out) { *out << c.Name; }

class MoveReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(MoveReasonTest, NamesTheRuleThatChoseTheCell) {
    const ReasonCase& c = GetParam();
    test::SetUpBoard(c.Tiles, c.Setup);
    ASSERT_EQ(Game.Outcome, goPlaying) << test::BoardText();
    // A cross is always to move in the table.
    ASSERT_EQ(TileOf(Game.CurrentPlayer), tileCross);

    for (const unsigned seed : {3u, 77u, 4711u}) {
        TCellPos plain{};
        TCellPos explained{};
        TMoveReason reason;
        const int plainDraws = DrawsUsed(seed, [&] { plain = ChooseMove(c.Level); });
        const int explainedDraws =
            DrawsUsed(seed, [&] { explained = ChooseMove(c.Level, &reason); });
        EXPECT_EQ(explained, plain) << "seed " << seed;
        EXPECT_GE(plainDraws, 0);
        EXPECT_EQ(explainedDraws, plainDraws) << "seed " << seed;

        EXPECT_EQ(reason.Level, c.Level);
        EXPECT_EQ(reason.Rule, c.Rule) << test::BoardText();
        if (c.Player >= 0) {
            EXPECT_EQ(TileOf(reason.Player), c.Player == 0 ? tileCross : tileCircle);
            EXPECT_EQ(reason.Length, c.Length);
        }
        if (c.Rule == TReasonRule::SearchScore) {
            EXPECT_EQ(reason.Score, RootValue());
        }
    }
}

const Picture Scattered = {"X...O", "", "..X", "", "O...X", ".....O"};
constexpr BoardSetup ScatteredSetup{.Connect = 8, .Top = 5, .Left = 5};
// Player 0 below is the crosses, 1 the circles.
INSTANTIATE_TEST_SUITE_P(
    Positions, MoveReasonTest,
    ::testing::Values(
        ReasonCase{"Com1FirstMove", {}, {}, ptCOM1, TReasonRule::RandomFirstMove, -1, 0},
        ReasonCase{"Com2FirstMove", {}, {}, ptCOM2, TReasonRule::RandomFirstMove, -1, 0},
        ReasonCase{"Com1Completes",
                   {"...OOOO", "", "", "", "", "...XXXX"},
                   {.Connect = 5, .Top = 1},
                   ptCOM1,
                   TReasonRule::Completes,
                   0,
                   5},
        ReasonCase{"Com2CompletesALongerLine",
                   {"...XX.XX", "", "", "O.O.O.O"},
                   {.Connect = 4, .Top = 5},
                   ptCOM2,
                   TReasonRule::Completes,
                   0,
                   5},
        ReasonCase{"Com1Blocks",
                   {"...XX.X", "", "", "", "", "", "....OOOO", "", "", "", "............X"},
                   {.Connect = 5, .Top = 2},
                   ptCOM1,
                   TReasonRule::Blocks,
                   1,
                   5},
        ReasonCase{"Com2BlocksALongerLine",
                   {"...OO.OO", "", "", "X..X..X..X"},
                   {.Connect = 4, .Top = 5},
                   ptCOM2,
                   TReasonRule::Blocks,
                   1,
                   5},
        ReasonCase{"Com1MakesThreat",
                   {"....XXX", "", "", "", "", "", "", "....OOO"},
                   {.Connect = 5, .Top = 3},
                   ptCOM1,
                   TReasonRule::MakesThreat,
                   0,
                   4},
        ReasonCase{"Com2MakesThreat",
                   {"....XXX", "", "", "", "", "", "", "....OOO"},
                   {.Connect = 5, .Top = 3},
                   ptCOM2,
                   TReasonRule::MakesThreat,
                   0,
                   4},
        ReasonCase{"Com1StopsThreat",
                   {"....OOO", "", "", "", "...XOOO.X", "", "", "", "X...X...X...X"},
                   {.Connect = 5, .Top = 5},
                   ptCOM1,
                   TReasonRule::StopsThreat,
                   1,
                   4},
        ReasonCase{"Com2StopsThreat",
                   {"....OOO", "", "", "", "...XOOO.X", "", "", "", "X...X...X...X"},
                   {.Connect = 5, .Top = 5},
                   ptCOM2,
                   TReasonRule::StopsThreat,
                   1,
                   4},
        ReasonCase{"Com1RandomNeighbour", Scattered, ScatteredSetup, ptCOM1,
                   TReasonRule::RandomNeighbour, -1, 0},
        ReasonCase{"Com2SearchScore", Scattered, ScatteredSetup, ptCOM2, TReasonRule::SearchScore,
                   -1, 0}),
    [](const ::testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gridmoor
