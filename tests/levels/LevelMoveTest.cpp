// The move each level plays: COM1 and COM2 exactly ChooseMove's, cell, reason and
// random draws alike; the strong level its searcher's under a node limit. Either
// leaves the game as it found it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "ai/ChooseMove.h"
#include "levels/LevelMove.h"
#include "levels/SearchPosition.h"
#include "tests/support/BoardFixture.h"
#include "tools/Invariants.h"

namespace gridmoor {
namespace {

using test::BoardSetup;
using test::Picture;

struct PositionCase {
    Picture Tiles;
    BoardSetup Setup;
};

// The empty board (a random cell), a tactic, and a quiet middle game (COM1's
// random neighbour, COM2's search).
const PositionCase Positions[] = {
    {{}, {}},
    {{"...XXX", "", "..OOO"}, {.Connect = 4, .Top = 6, .Left = 4}},
    {{"X...O", "", "..X", "", "O...X", ".....O"}, {.Connect = 8, .Top = 5, .Left = 5}},
};

constexpr unsigned Seeds[] = {1, 7, 4711};

TEST(LevelMove, Com1AndCom2PlayChooseMovesCellWithItsDraws) {
    for (const TLevel level : {TLevel::COM1, TLevel::COM2}) {
        for (size_t i = 0; i < std::size(Positions); ++i) {
            test::SetUpBoard(Positions[i].Tiles, Positions[i].Setup);
            ASSERT_EQ(Game.Outcome, goPlaying);
            for (const unsigned seed : Seeds) {
                std::srand(seed);
                TMoveReason expectedReason;
                const TCellPos expected = ChooseMove(PlayerTypeOf(level), &expectedReason);
                const int expectedNext = std::rand();

                static PositionSnapshot before;  // static: it holds the whole declared board
                TakeSnapshot(before);
                static TLevelPlayer player;
                player.Level = level;
                TMoveReason reason;
                std::srand(seed);
                EXPECT_EQ(LevelMove(player, &reason), expected)
                    << LevelName(level) << ", position " << i << ", seed " << seed;
                EXPECT_EQ(std::rand(), expectedNext) << "the same draws, no more, no fewer";
                EXPECT_EQ(reason, expectedReason);
                EXPECT_EQ(FirstChangeSince(before), nullptr);
            }
        }
    }
}

TEST(LevelMove, TheStrongLevelPlaysItsSearchersMoveAndDrawsNothing) {
    const TSearchLimits limits{0, 2000, 0};
    constexpr uint64_t SearchSeed = 5;
    TSearcher own(SearchSeed);
    TSearcher reference(SearchSeed);
    const auto player = std::make_unique<TLevelPlayer>();
    player->Level = TLevel::Strong;
    player->Searcher = &own;
    player->Limits = limits;
    const auto position = std::make_unique<TSearchPosition>();
    static TGameState before;  // static: the whole record
    for (const PositionCase& c : Positions) {
        test::SetUpBoard(c.Tiles, c.Setup);
        for (int move = 0; move < 3 && Game.Outcome == goPlaying; ++move) {
            PositionOfGame(*position);
            const TSearchResult expected = reference.Think(*position, limits, nullptr);
            std::memcpy(&before, &Game, sizeof Game);
            std::srand(9);
            const int firstDraw = std::rand();
            std::srand(9);
            TMoveReason reason;
            const TCellPos cell = LevelMove(*player, &reason);
            EXPECT_EQ(std::rand(), firstDraw) << "the strong level draws no random number";
            EXPECT_EQ(cell, (TCellPos{expected.Move.Row, expected.Move.Col})) << test::BoardText();
            EXPECT_EQ(reason, StrongReason(expected));
            EXPECT_EQ(reason.Rule, TReasonRule::StrongSearch);
            EXPECT_EQ(std::memcmp(&before, &Game, sizeof Game), 0) << "Game as it was found";
            PlaceTile(cell.Row, cell.Col);  // the searchers learn the same game
        }
    }
}

}  // namespace
}  // namespace gridmoor
