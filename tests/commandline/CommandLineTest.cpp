/*
 * Checks how a list of arguments, given without the program's name, is parsed, and what the usage,
 * help, version and error texts say. Most of the lines are rows of three tables that run through
 * one parameterized test: lines that start the program, lines that ask for a text, and lines that
 * are refused. The remaining tests look at the results a row does not hold, namely the option
 * count and the exact wording of errors. Each parse stands alone, so rows can be added or moved
 * freely.
 */
#include "ui/CommandLine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridmoor {
namespace {

using Args = std::vector<std::string_view>;

// The rows fill the fields in this order, so an earlier option that is absent needs std::nullopt
// as a place holder: a seed alone is written Run, std::nullopt, 42u. A field left off the end
// expects the option to be absent.
struct LineCase {
    Args Arguments;
    TCommandAction Action;
    std::optional<std::string> Settings = std::nullopt;
    std::optional<unsigned> Seed = std::nullopt;
    std::optional<std::string> Record = std::nullopt;
    std::optional<int32_t> Game = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing row as the command line
// it stands for, such as "gridmoor --seed 7".
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << "gridmoor";
    for (std::string_view argument : c.Arguments) *out << ' ' << argument;
}

class CommandLineCase : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCase, IsParsed) {
    const LineCase& c = GetParam();
    const TCommandLine line = ParseCommandLine(c.Arguments);
    EXPECT_EQ(line.Action, c.Action) << line.Error;
    // Checked in both directions: a refused line must have an error text, and an accepted one must
    // have none.
    EXPECT_EQ(line.Action == TCommandAction::Usage, !line.Error.empty()) << line.Error;
    // In a line such as "--seed 5 --help" the row gives no seed, so the option values are compared
    // for Run alone.
    if (c.Action != TCommandAction::Run) return;
    EXPECT_EQ(line.SettingsFile, c.Settings);
    EXPECT_EQ(line.Seed, c.Seed);
    EXPECT_EQ(line.Record, c.Record);
    EXPECT_EQ(line.Game, c.Game);
}

constexpr auto Run = TCommandAction::Run;
constexpr auto Help = TCommandAction::Help;
constexpr auto Version = TCommandAction::Version;
constexpr auto Usage = TCommandAction::Usage;

// The seeds 0 and 4294967295 are the two ends of the accepted range, and 0 must stay distinct from
// no seed at all. In "--platform --version" the second argument is the value of the first, so the
// line runs the program instead of printing the version.
INSTANTIATE_TEST_SUITE_P(
    Runs, CommandLineCase,
    testing::Values(
        LineCase{{}, Run}, LineCase{{"--settings", "a.INI"}, Run, "a.INI"},
        LineCase{{"--settings=/x/a.INI"}, Run, "/x/a.INI"},
        LineCase{{"--seed", "42"}, Run, std::nullopt, 42u},
        LineCase{{"--seed=0"}, Run, std::nullopt, 0u},
        LineCase{{"--seed", "4294967295"}, Run, std::nullopt, 4294967295u},
        LineCase{{"game.psq"}, Run, std::nullopt, std::nullopt, "game.psq"},
        LineCase{{"--seed", "7", "--settings", "s.INI", "g.psq"}, Run, "s.INI", 7u, "g.psq"},
        LineCase{{"g.psq", "--seed", "7"}, Run, std::nullopt, 7u, "g.psq"},
        // The last --settings or --seed counts.
        LineCase{{"--seed", "1", "--seed", "2"}, Run, std::nullopt, 2u},
        // A value that looks like an option is still the value.
        LineCase{{"--settings", "--help"}, Run, "--help"},
        // "--" ends the options; "-" alone is a name.
        LineCase{{"--", "--help"}, Run, std::nullopt, std::nullopt, "--help"},
        LineCase{{"--seed", "3", "--", "-g.psq"}, Run, std::nullopt, 3u, "-g.psq"},
        LineCase{{"-"}, Run, std::nullopt, std::nullopt, "-"},
        // Qt's own options and their values, with one dash or two, are passed over.
        LineCase{{"-platform", "offscreen", "g.psq"}, Run, std::nullopt, std::nullopt, "g.psq"},
        LineCase{{"--platform", "--version"}, Run},
        LineCase{{"-style", "--help", "-reverse", "-qmljsdebugger=port:1"}, Run},
        LineCase{{"-style=fusion", "g.psq"}, Run, std::nullopt, std::nullopt, "g.psq"},
        LineCase{{"-display", ":1", "-name", "x", "-sync", "-nograb"}, Run},
        LineCase{{"m.sgf", "--game", "2"}, Run, std::nullopt, std::nullopt, "m.sgf", 2},
        LineCase{{"--game=1", "m.sgf"}, Run, std::nullopt, std::nullopt, "m.sgf", 1}));

// The first of --help and --version decides and ends the parsing: "--seed 5 --help --bogus" gives
// the help although --bogus alone is refused.
INSTANTIATE_TEST_SUITE_P(Answers, CommandLineCase,
                         testing::Values(LineCase{{"--help"}, Help}, LineCase{{"-h"}, Help},
                                         LineCase{{"--version"}, Version},
                                         LineCase{{"--seed", "5", "--help", "--bogus"}, Help},
                                         LineCase{{"--version", "--help"}, Version},
                                         LineCase{{"-platform", "xcb", "--version"}, Version},
                                         LineCase{{"g.psq", "--help"}, Help}));

// 4294967296 is one past the largest seed, and a sign is refused even in "+1". A game number
// counts from 1 and needs a record to pick from, so "--game 2" fails without one.
INSTANTIATE_TEST_SUITE_P(
    BadLines, CommandLineCase,
    testing::Values(LineCase{{"--bogus"}, Usage}, LineCase{{"-x"}, Usage},
                    LineCase{{"-help"}, Usage}, LineCase{{"--help=yes"}, Usage},
                    LineCase{{"--settingsx", "a"}, Usage}, LineCase{{"-settings", "a"}, Usage},
                    LineCase{{"--settings"}, Usage}, LineCase{{"--settings="}, Usage},
                    LineCase{{"--seed"}, Usage}, LineCase{{"--seed", "-1"}, Usage},
                    LineCase{{"--seed", "+1"}, Usage}, LineCase{{"--seed", "12x"}, Usage},
                    LineCase{{"--seed", "4294967296"}, Usage}, LineCase{{"--seed="}, Usage},
                    LineCase{{"a.psq", "b.psq"}, Usage}, LineCase{{"--game", "2"}, Usage},
                    LineCase{{"m.sgf", "--game", "0"}, Usage},
                    LineCase{{"m.sgf", "--game", "x"}, Usage}, LineCase{{"m.sgf", "--game"}, Usage},
                    // A bad argument before --help decides.
                    LineCase{{"--bogus", "--help"}, Usage}));

TEST(CommandLineTexts, NameTheOptionsAndTheVersion) {
    EXPECT_EQ(UsageText(), "Usage: gridmoor [--settings FILE] [--seed N] [--game N] [RECORD]\n");
    const std::string help = HelpText();
    EXPECT_TRUE(help.starts_with(UsageText()));
    // The two blanks in "--  " make it match the help entry of the bare separator; "--" alone
    // would be found in any long option.
    for (const char* option : {"--settings FILE", "--seed N", "--help", "--version", "--  ",
                               "RECORD", "GRIDMOOR_SETTINGS", "XDG_CONFIG_HOME"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Adjacent string literals are joined, so GRIDMOOR_VERSION has to be defined as a string
    // literal.
    EXPECT_EQ(VersionText(), "gridmoor " GRIDMOOR_VERSION "\n");
}

// Qt is given the arguments before the "--" only, since it would take its options after it.
TEST(CommandLineOptionCount, EndsAtTheSeparatorThatEndsTheOptions) {
    struct CountCase {
        Args Arguments;
        size_t Count;
    };
    // With no separator the record counts too, so "-reverse g.psq" gives 2. In "--settings -- --
    // x" the first "--" is the value of --settings; the one at index 2 ends the options, and the
    // count is 2.
    for (const CountCase& c :
         {CountCase{{}, 0}, CountCase{{"-reverse", "g.psq"}, 2},
          CountCase{{"-reverse", "--", "-reverse"}, 1}, CountCase{{"--", "--"}, 0},
          CountCase{{"--settings", "--", "--", "x"}, 2}}) {
        EXPECT_EQ(ParseCommandLine(c.Arguments).OptionCount, c.Count)
            << testing::PrintToString(c.Arguments);
    }
}

TEST(CommandLineErrors, SayWhatIsWrong) {
    const auto error = [](Args arguments) { return ParseCommandLine(arguments).Error; };
    EXPECT_EQ(error({"--bogus"}), "unknown option --bogus");
    EXPECT_EQ(error({"--seed"}), "--seed needs a value");
    EXPECT_EQ(error({"--seed", "x"}), "--seed takes a number from 0 to 4294967295");
    // The message names the second record, the one that is too many.
    EXPECT_EQ(error({"a", "b"}), "only one record can be opened: b");
}

}  // namespace
}  // namespace gridmoor
