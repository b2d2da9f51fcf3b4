// The option reader against a small program's options: each form it takes, each refusal in
// its words, and which of --help, --version and a refusal decides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/OptionReader.h"
#include "version/ProgramVersion.h"

namespace gridmoor {
namespace {

// What the reader left in the program's options.
struct TRead {
    // A case whose expected TRead is {} expects exactly these defaults, so it also proves that the
    // reader left every option alone. The cases fill the fields by position, {Quiet, Name, Rows,
    // Level, Files}, so a new field belongs at the end.
    bool Quiet = false;
    std::string Name = "none";
    int32_t Rows = 20;
    std::string Level = "A";
    std::vector<std::string> Files;
    // Compares every field, so one added later is compared too.
    bool operator==(const TRead&) const = default;
};

// The reader keeps hold of `read` through the registered fields and the two lambdas, so `read`
// must outlive it; here the reader is local and goes first.
TOptionOutcome ReadInto(TRead& read, const std::vector<const char*>& arguments) {
    TOptionReader reader;
    reader.Flag("--quiet", read.Quiet);
    reader.Text("--name", read.Name);
    reader.Integer("--rows", read.Rows, 16, 32);
    reader.Value("--level", [&read](const char* level) {
        // The handler refuses by throwing, yet the cases see no exception: Read hands the same
        // words back as a Refused outcome, as for "C" below.
        if (std::string(level) != "A" && std::string(level) != "B")
            throw BadValue("--level", level, "A or B");
        read.Level = level;
    });
    // Positional arguments keep their order even with options between them; a lone "-" counts as
    // one of them.
    reader.Positional([&read](const char* file) { read.Files.emplace_back(file); });
    // Reading starts after the program's name by default, so slot 0 needs a filler. No null
    // pointer follows the last argument, unlike in main's argv, so the count alone ends the
    // reading.
    std::vector<const char*> argv{"program"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return reader.Read(static_cast<int>(argv.size()), argv.data());
}

struct TReadCase {
    std::vector<const char*> Arguments;
    TOptionAction Action;
    std::string Error;
    TRead Read;  // for Run
};

class OptionReaderTest : public testing::TestWithParam<TReadCase> {};

TEST_P(OptionReaderTest, ReadsOrRefusesInTheseWords) {
    const TReadCase& c = GetParam();
    TRead read;
    const TOptionOutcome outcome = ReadInto(read, c.Arguments);
    const std::string arguments = testing::PrintToString(c.Arguments);
    EXPECT_EQ(outcome.Action, c.Action) << arguments;
    EXPECT_EQ(outcome.Error, c.Error) << arguments;
    // After Help, Version or a refusal the options may already hold values from earlier arguments,
    // such as the file "a" before --help, so they are compared for Run only.
    if (c.Action == TOptionAction::Run) {
        EXPECT_EQ(read, c.Read) << arguments;
    }
}

using A = TOptionAction;

// 16 and 32 are the two ends of the range given to --rows, and both are taken. An option given
// twice is no error and the later value stands: 32, then 17, leaves 17.
INSTANTIATE_TEST_SUITE_P(
    Accepted, OptionReaderTest,
    testing::Values(
        TReadCase{{}, A::Run, "", {}},
        TReadCase{{"--rows", "16", "--quiet", "--name", "x", "a", "-", "--level", "B", "b"},
                  A::Run,
                  "",
                  {true, "x", 16, "B", {"a", "-", "b"}}},
        TReadCase{{"--rows", "32", "--rows", "17"}, A::Run, "", {false, "none", 17, "A", {}}},
        // A value is a value, even one that looks like an option; an empty one too.
        TReadCase{{"--name", "--help"}, A::Run, "", {false, "--help", 20, "A", {}}},
        TReadCase{{"--name", ""}, A::Run, "", {false, "", 20, "A", {}}}));

// 15 and 33 lie just outside the range, "2x" begins with a digit but is not wholly a number, and
// "--rows=20" shows that a value must be an argument of its own.
INSTANTIATE_TEST_SUITE_P(
    Refused, OptionReaderTest,
    testing::Values(
        TReadCase{{"--rows"}, A::Refused, "missing value for --rows", {}},
        TReadCase{{"--quiet", "--name"}, A::Refused, "missing value for --name", {}},
        TReadCase{{"--rows", "15"}, A::Refused, "bad value for --rows: '15' (16..32)", {}},
        TReadCase{{"--rows", "33"}, A::Refused, "bad value for --rows: '33' (16..32)", {}},
        TReadCase{{"--rows", "2x"}, A::Refused, "bad value for --rows: '2x' (16..32)", {}},
        TReadCase{{"--rows", ""}, A::Refused, "bad value for --rows: '' (16..32)", {}},
        TReadCase{{"--level", "C"}, A::Refused, "bad value for --level: 'C' (A or B)", {}},
        TReadCase{{"--bogus"}, A::Refused, "unknown option: '--bogus'", {}},
        TReadCase{{"-q"}, A::Refused, "unknown option: '-q'", {}},
        TReadCase{{"--rows=20"}, A::Refused, "unknown option: '--rows=20'", {}}));

// The first --help or --version decides, unless a refused argument comes before it.
INSTANTIATE_TEST_SUITE_P(
    Answered, OptionReaderTest,
    testing::Values(TReadCase{{"--help"}, A::Help, "", {}}, TReadCase{{"-h"}, A::Help, "", {}},
                    TReadCase{{"--version"}, A::Version, "", {}},
                    TReadCase{{"a", "--rows", "20", "--help", "--bogus"}, A::Help, "", {}},
                    TReadCase{{"--version", "--help"}, A::Version, "", {}},
                    TReadCase{{"--bogus", "--help"}, A::Refused, "unknown option: '--bogus'", {}},
                    TReadCase{{"--rows", "99", "--version"},
                              A::Refused,
                              "bad value for --rows: '99' (16..32)",
                              {}}));

TOptionOutcome ReadWith(const TOptionReader& reader, std::vector<const char*> argv) {
    argv.insert(argv.begin(), "program");
    return reader.Read(static_cast<int>(argv.size()), argv.data());
}

// One reader is read again after each change of its switches, so the order of the steps matters:
// -h is still answered once --version is turned off, and only then is help turned off too.
TEST(OptionReader, WhatAProgramDoesNotTakeIsAnUnknownOption) {
    TOptionReader reader;
    EXPECT_EQ(ReadWith(reader, {"file"}).Error, "unknown option: 'file'");  // no positional
    reader.AnswersVersion = false;
    EXPECT_EQ(ReadWith(reader, {"--version"}).Error, "unknown option: '--version'");
    EXPECT_EQ(ReadWith(reader, {"-h"}).Action, A::Help);
    reader.AnswersHelp = false;
    EXPECT_EQ(ReadWith(reader, {"--help"}).Error, "unknown option: '--help'");
    // The scope goes into the words of the refusal, between "unknown option" and the argument.
    reader.Scope = "play";
    EXPECT_EQ(ReadWith(reader, {"--data"}).Error, "unknown option for play: '--data'");
}

TEST(OptionReader, ReadsFromTheArgumentAskedFor) {
    std::string name;
    TOptionReader reader;
    reader.Text("--name", name);
    const char* argv[] = {"gridmoor-tune", "play", "--name", "x"};
    // Without a third argument reading starts at index 1, where "play" is refused because no
    // positional is registered. Starting at 2 skips it.
    EXPECT_EQ(reader.Read(4, argv).Error, "unknown option: 'play'");
    EXPECT_EQ(reader.Read(4, argv, 2).Action, A::Run);
    EXPECT_EQ(name, "x");
}

TEST(OptionReader, IntegerValuesKeepTheirTypesRange) {
    EXPECT_EQ(IntegerValue<unsigned>("--seed", "4294967295", 0, UINT32_MAX), 4294967295u);
    EXPECT_EQ(IntegerValue<int64_t>("--nodes", "9223372036854775807", 1, INT64_MAX), INT64_MAX);
    // One more than the largest 32-bit value must be refused, not wrapped round to 0.
    EXPECT_THROW(IntegerValue<unsigned>("--seed", "4294967296", 0, UINT32_MAX), EOptionError);
    try {
        // The standard unsigned conversions accept a minus sign and would turn -1 into a huge
        // value, so the sign needs a check of its own.
        IntegerValue<unsigned>("--seed", "-1", 0, UINT32_MAX);
        ADD_FAILURE() << "-1 taken as a seed";
    } catch (const EOptionError& error) {
        EXPECT_STREQ(error.what(), "bad value for --seed: '-1' (0..4294967295)");
    }
    // Missing returns the error for the caller to throw.
    EXPECT_STREQ(Missing("--out FILE").what(), "missing --out FILE");
}

// Every program prints these the same way: the refusal on standard error with its name and
// the usage, status 2; the usage and the version on standard output, status 0.
TEST(OptionReader, ARefusalNamesTheProgramAndEndsWithTheUsage) {
    EXPECT_EQ(RefusalText("gridmoor-x", "missing value for --rows", "usage: gridmoor-x\n"),
              "gridmoor-x: missing value for --rows\nusage: gridmoor-x\n");
    const TOptionOutcome refused{A::Refused, "unknown option: '--bogus'"};
    // EXPECT_EXIT runs the call in a child process and matches the pattern against its standard
    // error only. For help and version "^$" therefore proves that nothing went there; what they
    // print on standard output is not compared.
    EXPECT_EXIT(ExitUnlessRun(refused, "gridmoor-x", "usage: gridmoor-x\n"),
                testing::ExitedWithCode(2),
                "^gridmoor-x: unknown option: '--bogus'\nusage: gridmoor-x\n$");
    EXPECT_EXIT(ExitUnlessRun({A::Help, ""}, "gridmoor-x", "usage\n"), testing::ExitedWithCode(0),
                "^$");
    EXPECT_EXIT(ExitUnlessRun({A::Version, ""}, "gridmoor-x", "usage\n"),
                testing::ExitedWithCode(0), "^$");
    // Called in the test's own process: an exit here would end the whole test program.
    ExitUnlessRun({A::Run, ""}, "gridmoor-x", "usage\n");  // returns
    EXPECT_EQ(VersionText("gridmoor-x"), "gridmoor-x " + std::string(ProgramVersion()) + "\n");
}

}  // namespace
}  // namespace gridmoor
