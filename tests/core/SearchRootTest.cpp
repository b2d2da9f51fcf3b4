// The second level's search: the cut-off of a minimising node, and the root
// rule that a candidate cut off at a score equal to the best joins the best cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/ChooseMove.h"
#include "ai/Score.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Com2Reference.h"

namespace gridmoor {
namespace {

using test::ReplyScores;

// The cells the two-ply root holds best, with or without COM2's cut-off.
std::vector<TCellPos> BestCells(bool cutAtBest) { return test::Com2RootChoice(cutAtBest).Cells; }

// Crosses to move with lines of 8, so that no tactic applies. Several of the
// crosses' candidates have a first reply that scores exactly the best so far
// and a later reply that scores lower.
const test::Picture TiedPosition = {".XX", "O.O"};
const test::BoardSetup TiedSetup{.Connect = 8, .Top = 7, .Left = 5};

const unsigned Seeds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,    10,
                          11, 12, 13, 14, 15, 16, 42, 99, 1234, 65535};

int FirstDraw(unsigned seed) {
    std::srand(seed);
    return std::rand();
}

TEST(SearchRoot, CandidatesCutOffAtTheBestScoreJoinTheBestCells) {
    test::SetUpBoard(TiedPosition, TiedSetup);
    Game.AISide = Game.CurrentPlayer;
    Game.SearchDepth = 2;
    const std::vector<TCellPos> withCutOff = BestCells(true);
    const std::vector<TCellPos> exact = BestCells(false);
    ASSERT_GT(withCutOff.size(), exact.size()) << "the position must show the rule\n"
                                               << test::BoardText();

    bool differsFromExact = false;
    for (const unsigned seed : Seeds) {
        const int draw = FirstDraw(seed);
        const TCellPos expected = withCutOff[draw % withCutOff.size()];
        std::srand(seed);
        EXPECT_EQ(ChooseMove(ptCOM2), expected) << "seed " << seed << "\n" << test::BoardText();
        differsFromExact = differsFromExact || !(expected == exact[draw % exact.size()]);
    }
    EXPECT_TRUE(differsFromExact) << "some seed must tell the two lists apart";
}

struct CutOffCase {
    bool Maximising;  // whether the player to move is AISide
    int32_t Alpha;
    int32_t Beta;
};

// Search at depth 1 returns the first reply that reaches the bound, else the best reply.
int32_t ExpectedNodeScore(const std::vector<int32_t>& replies, const CutOffCase& c) {
    int32_t reached = c.Maximising ? -WinScore : WinScore;
    for (const int32_t score : replies) {
        reached = c.Maximising ? std::max(reached, score) : std::min(reached, score);
        if (c.Maximising ? reached >= c.Beta : reached <= c.Alpha) return reached;
    }
    return reached;
}

TEST(Search, ReturnsTheScoreThatReachesTheBound) {
    // Circles to move after one of the crosses' candidates.
    test::SetUpBoard({".XX", "O.O", "..X"}, TiedSetup);
    Game.SearchDepth = 2;
    for (const bool maximising : {false, true}) {
        Game.AISide = maximising ? Game.CurrentPlayer : Game.CurrentPlayer ^ 1;
        const std::vector<int32_t> replies = ReplyScores();
        ASSERT_GT(replies.size(), 10u);
        const auto [low, high] = std::minmax_element(replies.begin(), replies.end());
        ASSERT_LT(*low, *high) << "the replies must score differently";
        ASSERT_NE(replies.front(), maximising ? *high : *low)
            << "the first reply must not be the best one";

        std::vector<int32_t> bounds = {-WinScore, *low - 1, *low, *high, *high + 1, WinScore};
        bounds.insert(bounds.end(), replies.begin(), replies.end());
        for (const int32_t bound : bounds) {
            const CutOffCase c = maximising ? CutOffCase{true, -WinScore, bound}
                                            : CutOffCase{false, bound, WinScore};
            EXPECT_EQ(Search(c.Alpha, c.Beta, 1), ExpectedNodeScore(replies, c))
                << (maximising ? "maximising" : "minimising") << " node, alpha " << c.Alpha
                << ", beta " << c.Beta;
        }
    }
}

TEST(Search, ScoresLeavesAndDecidedPositionsDirectly) {
    test::SetUpBoard({"XXXX", "OOO"}, {.Connect = 4, .Top = 3, .Left = 3});
    ASSERT_EQ(Game.Outcome, goWon);
    Game.SearchDepth = 2;
    for (const int32_t side : {0, 1}) {
        Game.AISide = side;
        EXPECT_EQ(Search(-WinScore, WinScore, 1), side == 0 ? WinScore : -WinScore);
    }
    TakeBack();
    Game.AISide = 1;
    EXPECT_EQ(Search(-WinScore, WinScore, 2), Evaluate()) << "depth 2 is the leaf";
    EXPECT_NE(Evaluate(), 0);
}

}  // namespace
}  // namespace gridmoor
