// The results file read for --merge and --resume: what a match can produce, and nothing else.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "match/ResultsFile.h"

namespace gridmoor {
namespace {

TMatchOptions Options(const char* shard = "1/1") {
    const char* argv[] = {"gridmoor-match", "--engine1", "a",       "--engine2", "b",
                          "--games",        "8",         "--shard", shard};
    return ParseMatchOptions(9, argv);
}

TGameResult Game(int32_t number, int32_t winner, TGameEnd end = TGameEnd::Line) {
    TGameResult game;
    game.Number = number;
    game.FirstEngine = (number - 1) % 2;
    game.Winner = winner;
    game.End = end;
    game.MoveCount = 9;
    game.Times[0] = {4, 900, 400, 1};
    game.Times[1] = {5, 800, 300, 0};
    return game;
}

const std::vector<TGameResult> Games{Game(1, 0), Game(2, -1, TGameEnd::FullBoard),
                                     Game(3, 1, TGameEnd::Crashed)};

// The text with the game line of `number` replaced by `line`.
std::string WithLine(const std::string& text, int32_t number, const std::string& line) {
    const std::string old = ResultLine(Games[static_cast<size_t>(number - 1)]);
    std::string changed = text;
    changed.replace(changed.find(old), old.size(), line);
    return changed;
}

std::string Refusal(const std::string& text, bool open = false) {
    try {
        ParseResultsText("r.tsv", text, open);
    } catch (const EMatchOptionError& error) {
        return error.what();
    }
    return "";
}

TEST(ResultsFileTest, ReadsBackWhatItWrites) {
    const TResults read = ParseResultsText("r.tsv", ResultsText(Options(), Games));
    EXPECT_EQ(read.Games, Games);
    EXPECT_TRUE(read.Closed);
    EXPECT_EQ(read.Options.Games, 8);
}

struct TRefusalCase {
    const char* Name;
    std::string Text;
    std::string Says;
};

// Each line checked against what the match can produce, and the file against its count.
TEST(ResultsFileTest, RefusesWhatNoMatchWrites) {
    const std::string good = ResultsText(Options(), Games);
    const std::string line1 = ResultLine(Games[0]);
    auto changed = [&](auto edit) {
        TGameResult game = Games[0];
        edit(game);
        return WithLine(good, 1, ResultLine(game));
    };
    const std::string cut = good.substr(0, good.find(ResultLine(Games[2])));
    const TRefusalCase cases[] = {
        {"negative late count", changed([](TGameResult& g) { g.Times[0].Late = -1; }),
         ":10: not a game"},
        {"negative time", changed([](TGameResult& g) { g.Times[1].TotalUs = -5; }),
         ":10: not a game"},
        {"largest above the total", changed([](TGameResult& g) { g.Times[0].MaxUs = 901; }),
         ":10: not a game"},
        {"a draw ended by a line", changed([](TGameResult& g) { g.Winner = -1; }),
         ":10: not a game"},
        {"a full board won", changed([](TGameResult& g) { g.End = TGameEnd::FullBoard; }),
         ":10: not a game"},
        {"seats against the schedule", changed([](TGameResult& g) { g.FirstEngine = 1; }),
         ":10: game 1: engine 2 has the first stone, the schedule gives it to engine 1"},
        {"past the games", changed([](TGameResult& g) { g.Number = 9; }),
         ":10: game 9 is past the match's 8"},
        {"a game twice", WithLine(good, 2, line1), ":11: game 1 is in the file twice"},
        {"cut short at a line end", cut + "games\t3\n",
         ":12: the closing line counts 3 games, the file holds 2"},
        {"without its closing line", cut, ":11: cut short after 2 games, without the closing line"},
        {"a line after the closing line", good + line1 + "\n",
         ":14: a line after the closing line"},
        {"CRLF", std::regex_replace(good, std::regex("\n"), "\r\n"),
         ":1: CRLF line ends; the lines of a results file end in LF alone"},
    };
    for (const TRefusalCase& c : cases) {
        EXPECT_NE(Refusal(c.Text).find("r.tsv" + c.Says), std::string::npos)
            << c.Name << ": " << Refusal(c.Text);
    }
    // A game of another shard: pair 2 (games 3 and 4) is shard 2's of 2.
    const std::string shard1 = ResultsText(Options("1/2"), {Games[0], Games[2]});
    EXPECT_NE(Refusal(shard1).find(":11: game 3 is not of shard 1/2"), std::string::npos)
        << Refusal(shard1);
}

// A run that was killed: no closing line, and perhaps a last line cut in the middle.
TEST(ResultsFileTest, AKilledRunIsReadToGoOnWith) {
    const std::string open = ResultsText(Options(), Games, false);
    EXPECT_EQ(ParseResultsText("r.tsv", open, true).Games, Games);
    EXPECT_FALSE(ParseResultsText("r.tsv", open, true).Closed);
    const std::string torn = open.substr(0, open.size() - 7);
    const std::vector<TGameResult> two(Games.begin(), Games.begin() + 2);
    EXPECT_EQ(ParseResultsText("r.tsv", torn, true).Games, two);
    EXPECT_NE(Refusal(torn).find("not a game"), std::string::npos) << Refusal(torn);
    // The head alone, before the first game ended.
    EXPECT_TRUE(ParseResultsText("r.tsv", ResultsText(Options(), {}, false), true).Games.empty());
}

// Files of the first version, written once at the end of a run, have no closing line.
TEST(ResultsFileTest, FilesOfTheFirstVersionStillMerge) {
    std::string text = ResultsText(Options(), Games, false);
    text.replace(text.find("results\t2"), 9, "results\t1");
    const TResults read = ParseResultsText("r.tsv", text);
    EXPECT_EQ(read.Games, Games);
    EXPECT_TRUE(read.Closed);
}

}  // namespace
}  // namespace gridmoor
