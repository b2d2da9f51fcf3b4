// gridmoor-match run as a program: against stub engines that fail in each way
// the referee must catch, against a legal stub, in parallel, and interrupted.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "records/RecordText.h"
#include "tests/support/TempFolder.h"

namespace gridmoor {
namespace {

using test::ReadText;
using test::TempFolder;

const std::string Stub = GRIDMOOR_MATCH_STUB;

struct TRun {
    int Status = -1;  // the exit status, or 128 + the signal
    std::string Output;
};

// Starts gridmoor-match with the arguments, its stdout and stderr on a pipe.
pid_t Spawn(const std::vector<std::string>& args, int& output) {
    std::vector<char*> argv{const_cast<char*>(GRIDMOOR_MATCH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    output = out[0];
    return pid;
}

TRun Finish(pid_t pid, int output) {
    TRun run;
    char chunk[4096];
    for (ssize_t got; (got = ::read(output, chunk, sizeof chunk)) > 0;) {
        run.Output.append(chunk, static_cast<size_t>(got));
    }
    ::close(output);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

TRun RunMatch(const std::vector<std::string>& args) {
    int output = -1;
    const pid_t pid = Spawn(args, output);
    return Finish(pid, output);
}

// The wins, draws and losses of engine 1 as the table gives them.
std::vector<int> TableRow(const std::string& output) {
    std::smatch m;
    const std::regex row("engine 1 +([0-9]+) +([0-9]+) +([0-9]+) ");
    if (!std::regex_search(output, m, row)) return {};
    return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
}

std::vector<std::filesystem::path> Files(const std::filesystem::path& folder, const char* ext) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ext) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct TFaultCase {
    const char* Name;
    std::string Engine;
    std::string Reason;
};

class MatchFaultTest : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(MatchFaultTest, EachFaultLosesTheGameWithItsReason) {
    TempFolder folder;
    const TFaultCase c = GetParam();
    const TRun run =
        RunMatch({"--engine1", Stub + " legal", "--engine2", c.Engine, "--games", "2", "--turn-ms",
                  "200", "--concurrency", "2", "--records", folder.File("records")});
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(TableRow(run.Output), (std::vector<int>{2, 0, 0})) << run.Output;
    // Game 1: the faulty engine is second and moves first after the opening; game 2: after a TURN.
    for (const char* game : {"game 1", "game 2"}) {
        EXPECT_NE(run.Output.find(std::string(game) + ": engine 2 lost: " + c.Reason),
                  std::string::npos)
            << run.Output;
    }
    const auto records = Files(folder.File("records"), ".txt");
    ASSERT_EQ(records.size(), 2u);
    for (const auto& file : records) {
        const TGameRecord record = ReadGameText(ReadText(file.string()));
        EXPECT_EQ(record.Result, TRecordResult::Unfinished);
        const std::string comments = [&] {
            std::string all;
            for (const std::string& line : record.Comments) all += line + "\n";
            return all;
        }();
        EXPECT_NE(comments.find("engine 1 wins, the loser " + c.Reason), std::string::npos)
            << comments;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stubs, MatchFaultTest,
    ::testing::Values(TFaultCase{"Hang", Stub + " hang", "no reply within 200 ms"},
                      TFaultCase{"Crash", Stub + " crash", "crashed: exited with status 3"},
                      TFaultCase{"Garbage", Stub + " garbage", "garbled reply: 'MOVE 7 7 please'"},
                      TFaultCase{"Occupied", Stub + " occupied", "played an occupied cell: "},
                      TFaultCase{"OffBoard", Stub + " offboard", "played off the board: 20,0"},
                      TFaultCase{"Missing", "/nonexistent/pbrain-none",
                                 "cannot start: cannot run /nonexistent/pbrain-none: No such file"},
                      TFaultCase{"RefusesTheBoard", "/bin/echo ERROR",
                                 "refused START 20: 'ERROR'"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TBoardCase {
    const char* Name;
    std::vector<std::string> Args;
    int32_t SizeY, SizeX, Connect;
    bool Psq;
};

class MatchRecordsTest : public ::testing::TestWithParam<TBoardCase> {};

// The table agrees with the records, read back and replayed; seat 0 of odd games is engine 1.
TEST_P(MatchRecordsTest, TableAgreesWithTheRecordsWritten) {
    TempFolder folder;
    const TBoardCase c = GetParam();
    std::vector<std::string> args{"--engine1", Stub, "--engine2",        Stub + " legal",
                                  "--games",   "5",  "--records",        folder.File("records"),
                                  "--seed",    "3",  "--opening-stones", "4"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TRun run = RunMatch(args);
    ASSERT_EQ(run.Status, 0) << run.Output;
    const auto records = Files(folder.File("records"), ".txt");
    ASSERT_EQ(records.size(), 5u);
    std::vector<int> tally{0, 0, 0};
    for (size_t i = 0; i < records.size(); ++i) {
        const TGameRecord record = ReadGameText(ReadText(records[i].string()));
        EXPECT_EQ(record.SizeY, c.SizeY);
        EXPECT_EQ(record.SizeX, c.SizeX);
        EXPECT_EQ(record.ConnectLength, c.Connect);
        ASSERT_GE(record.Moves.size(), 4u);
        ASSERT_NE(record.Result, TRecordResult::Unfinished);
        const bool engine1First = i % 2 == 0;
        if (record.Result == TRecordResult::Draw) {
            ++tally[1];
        } else {
            ++tally[(record.Result == TRecordResult::CrossWins) == engine1First ? 0 : 2];
        }
        if (c.Psq) {
            const std::string psq = records[i].string().substr(0, records[i].string().size() - 3);
            const TGameRecord fromPsq = ReadGameText(ReadText(psq + "psq"));
            EXPECT_EQ(fromPsq.Moves, record.Moves);
            EXPECT_EQ(fromPsq.Result, record.Result);
        }
    }
    EXPECT_EQ(TableRow(run.Output), tally) << run.Output;
    EXPECT_EQ(Files(folder.File("records"), ".psq").size(), c.Psq ? 5u : 0u);
    EXPECT_NE(run.Output.find("Elo difference, engine 1 - engine 2: "), std::string::npos);
    EXPECT_NE(run.Output.find("engine 2: mean "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, MatchRecordsTest,
    ::testing::Values(
        TBoardCase{"Square", {"--psq"}, 20, 20, 5, true},
        TBoardCase{
            "Rectangle", {"--cols", "40", "--rows", "16", "--connect", "4"}, 16, 40, 4, false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gridmoor
