// The self-play data: every position kept is quiet and not near the end, its
// result is the game's from its side to move, and the same game number plays
// the same game on a searcher that has played others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "search/SearchBoard.h"
#include "tune/TuneGames.h"

namespace gridmoor {
namespace {

TEST(TuneGames, KeepsQuietPositionsWithTheirResult) {
    TTuneGameOptions options;
    options.Nodes = 400;
    TSearcher searcher(7);
    const auto board = std::make_unique<TSearchBoard>(1);
    int32_t kept = 0;
    for (uint64_t number = 1; number <= 4; ++number) {
        std::vector<TTunePosition> positions;
        const TTuneGame game = PlayTuneGame(searcher, *board, options, number, positions);
        ASSERT_GT(game.Moves, options.OpeningStones);
        for (const TTunePosition& position : positions) {
            const int32_t stones = static_cast<int32_t>(position.Moves.size());
            EXPECT_GE(stones, options.OpeningStones);
            EXPECT_LE(stones, game.Moves - options.SkipLast);
            ReplayPosition(position, *board);
            EXPECT_EQ(board->CountAtLeast(0, clFour), 0);
            EXPECT_EQ(board->CountAtLeast(1, clFour), 0);
            const double expected = game.Winner < 0                      ? 0.5
                                    : game.Winner == board->SideToMove() ? 1.0
                                                                         : 0.0;
            EXPECT_EQ(position.Result, expected) << TuneLine(position);
        }
        // a game's data file reads back
        std::string text;
        for (const TTunePosition& position : positions) text += TuneLine(position);
        std::vector<TTunePosition> read;
        std::string error;
        EXPECT_TRUE(ReadTuneData(text, read, error)) << error;
        EXPECT_EQ(read.size(), positions.size());
        kept += static_cast<int32_t>(positions.size());
    }
    EXPECT_GT(kept, 0);
}

TEST(TuneGames, TheGameNumberAloneDecidesTheGame) {
    TTuneGameOptions options;
    options.Nodes = 300;
    const auto board = std::make_unique<TSearchBoard>(1);
    auto play = [&](TSearcher& searcher, uint64_t number) {
        std::vector<TTunePosition> positions;
        PlayTuneGame(searcher, *board, options, number, positions);
        std::string text;
        for (const TTunePosition& position : positions) text += TuneLine(position);
        return text;
    };
    TSearcher fresh(3);
    TSearcher used(3);
    play(used, 5);
    const std::string first = play(fresh, 2);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(play(used, 2), first);
    EXPECT_NE(play(fresh, 3), first);  // another number, another opening
}

// A cap on a game's positions keeps that many of the same game's, spread
// evenly from its first; a cap above the count keeps them all.
TEST(TuneGames, PerGameKeepsPositionsSpreadOverTheGame) {
    const auto board = std::make_unique<TSearchBoard>(1);
    auto play = [&](int32_t perGame) {
        TTuneGameOptions options;
        options.Nodes = 300;
        options.PerGame = perGame;
        TSearcher searcher(3);
        std::vector<std::string> lines;
        std::vector<TTunePosition> positions;
        PlayTuneGame(searcher, *board, options, 2, positions);
        for (const TTunePosition& position : positions) lines.push_back(TuneLine(position));
        return lines;
    };
    const std::vector<std::string> all = play(0);
    ASSERT_GE(all.size(), 6u);
    const std::vector<std::string> three = play(3);
    ASSERT_EQ(three.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(three[i], all[i * all.size() / 3]) << i;
    EXPECT_EQ(play(static_cast<int32_t>(all.size()) + 1), all);
}

}  // namespace
}  // namespace gridmoor
