// gridmoor-match run as a program: against stub engines that fail in each way
// the referee must catch, against a legal stub, in parallel, and interrupted.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "records/PsqText.h"
#include "records/RecordText.h"
#include "records/SgfText.h"
#include "tests/support/ClassicPsqReader.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

namespace gridmoor {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

const std::string Stub = GRIDMOOR_MATCH_STUB;
const std::string Engine = GRIDMOOR_ENGINE;

struct TRun {
    int Status = -1;  // the exit status, or 128 + the signal
    std::string Output;
};

// Starts gridmoor-match with the arguments, its stdout and stderr on a pipe; `inChild` runs
// in its process first.
pid_t Spawn(const std::vector<std::string>& args, int& output,
            const std::function<void()>& inChild = {}) {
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
        if (inChild) inChild();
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

TRun RunMatch(const std::vector<std::string>& args, const std::function<void()>& inChild = {}) {
    int output = -1;
    const pid_t pid = Spawn(args, output, inChild);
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

// Everything of the output but the wall time, which differs from run to run.
std::string WithoutTimes(const std::string& output) {
    return std::regex_replace(output, std::regex("(mean|largest|wall time) [0-9.]+"), "$1 T");
}

std::map<std::string, std::string> FolderTexts(const std::string& folder) {
    std::map<std::string, std::string> texts;
    for (const auto& file : Files(folder, ".gridmoor")) {
        texts[file.filename().string()] = ReadText(file.string());
    }
    return texts;
}

std::vector<std::string> FileLines(const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream in(ReadText(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct TFaultCase {
    const char* Name;
    std::string Engine;
    std::string Reason;
    std::string LogShows;  // what the log line named by game 1's reason holds
    std::vector<std::string> Extra = {};

    friend void PrintTo(const TFaultCase& c, std::ostream* out) { *out << c.Name; }
};

class MatchFaultTest : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(MatchFaultTest, EachFaultLosesTheGameWithItsReason) {
    TempFolder folder;
    const TFaultCase c = GetParam();
    std::vector<std::string> args{"--engine1",     Stub + " legal",
                                  "--engine2",     c.Engine,
                                  "--games",       "2",
                                  "--turn-ms",     "5000",
                                  "--concurrency", "2",
                                  "--records",     folder.File("records"),
                                  "--log",         folder.File("logs"),
                                  "--psq"};
    args.insert(args.end(), c.Extra.begin(), c.Extra.end());
    const TRun run = RunMatch(args);
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(TableRow(run.Output), (std::vector<int>{2, 0, 0})) << run.Output;
    // Game 1: the faulty engine is second and moves first after the opening; game 2: after a TURN.
    for (const char* game : {"game 1", "game 2"}) {
        EXPECT_NE(run.Output.find(std::string(game) + ": engine 2 lost: " + c.Reason),
                  std::string::npos)
            << run.Output;
    }
    const auto records = Files(folder.File("records"), ".gridmoor");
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
    // The reason names the log's line that shows the fault; the log ends with the result.
    std::smatch named;
    ASSERT_TRUE(std::regex_search(run.Output, named,
                                  std::regex("game 1: engine 2 lost: .* \\(game-0001.log line "
                                             "([0-9]+)\\)")))
        << run.Output;
    const auto log = FileLines(folder.File("logs/game-0001.log"));
    const size_t line = std::stoul(named[1]);
    ASSERT_GE(line, 1u);
    ASSERT_LE(line, log.size());
    EXPECT_NE(log[line - 1].find(c.LogShows), std::string::npos) << log[line - 1];
    EXPECT_NE(log.back().find("engine 1 wins: " + c.Reason), std::string::npos) << log.back();
    EXPECT_NE(ReadText(folder.File("logs/game-0001-engine2.stderr")).find(" starts"),
              std::string::npos);
    // The PSQ copies, read as the classic manager reads them: both seats programs
    // at the level nearest to the reply time (the hang's 200 ms: 0.1 s, the shorter
    // of 0.1 and 0.3 s; the others' 5000 ms: 5 s), their names in move order; the
    // end code tells a loss on time from other faults.
    const int level = std::string(c.Name) == "Hang" ? 1 : 7;
    const std::string faulty =
        std::filesystem::path(c.Engine.substr(0, c.Engine.find(' '))).filename();
    const std::string stub = std::filesystem::path(Stub).filename();
    const bool onTime = std::string(c.Name) == "Hang" || std::string(c.Name) == "GameTime";
    for (int game = 1; game <= 2; ++game) {
        const std::string text =
            ReadText(folder.File("records/game-000" + std::to_string(game) + ".psq"));
        const test::TClassicPsq classic = test::ReadAsClassicManager(text);
        ASSERT_TRUE(classic.IsPsq) << text;
        EXPECT_EQ(classic.Levels[0], level);
        EXPECT_EQ(classic.Levels[1], level);
        EXPECT_EQ(classic.SecondBegins, 0);
        const std::vector<std::string> names = game == 1 ? std::vector<std::string>{stub, faulty}
                                                         : std::vector<std::string>{faulty, stub};
        EXPECT_EQ(classic.SeatLines, names) << text;
        EXPECT_EQ(ReadGameText(text).Psq.EndCode, onTime ? PsqTimeOut : PsqError) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stubs, MatchFaultTest,
    ::testing::Values(
        // Only the hang waits for the turn to end; the other faults come at once, and a turn of
        // 5000 ms keeps a loaded machine from making the good engine lose on time instead.
        TFaultCase{"Hang",
                   Stub + " hang",
                   "no reply within 200 ms (+100 ms tolerance)",
                   "2> DONE",
                   {"--turn-ms", "200"}},
        TFaultCase{"Crash", Stub + " crash", "crashed: exited with status 3", "2> DONE"},
        TFaultCase{"Garbage", Stub + " garbage", "garbled reply: 'MOVE 7 7 please'",
                   "2< MOVE 7 7 please"},
        TFaultCase{"Flood", Stub + " flood", "garbled reply: a line of more than 4096 bytes",
                   "2< 7777777777"},
        // Judged at the 4097th byte: waiting for a line end would give "no reply".
        TFaultCase{"Endless", Stub + " endless", "garbled reply: a line of more than 4096 bytes",
                   "7777 [longer than 4096 bytes]"},
        TFaultCase{"Occupied", Stub + " occupied", "played an occupied cell: ", "2< "},
        TFaultCase{"OffBoard", Stub + " offboard", "played off the board: 20,0", "2< 20,0"},
        TFaultCase{"GameTime",
                   Stub + " hang",
                   "out of time: 150 ms for the game",
                   "2> DONE",
                   {"--game-ms", "150"}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TUnplayableCase {
    const char* Name;
    std::vector<std::string> Engines;
    std::string Message;

    friend void PrintTo(const TUnplayableCase& c, std::ostream* out) { *out << c.Name; }
};

class MatchUnplayableTest : public ::testing::TestWithParam<TUnplayableCase> {};

// An engine that cannot play at all ends the match at its first game: no table, status 3.
TEST_P(MatchUnplayableTest, EndsTheMatchNamingTheEngine) {
    TempFolder folder;
    const TUnplayableCase c = GetParam();
    std::vector<std::string> args{"--games", "40",        "--concurrency",
                                  "4",       "--records", folder.File("records")};
    args.insert(args.end(), c.Engines.begin(), c.Engines.end());
    const TRun run = RunMatch(args);
    EXPECT_EQ(run.Status, 3) << run.Output;
    EXPECT_NE(run.Output.find(c.Message), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("wins"), std::string::npos) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Engines, MatchUnplayableTest,
    ::testing::Values(
        TUnplayableCase{"Missing",
                        {"--engine1", "/nonexistent/pbrain-none", "--engine2", Stub},
                        "engine 1 (/nonexistent/pbrain-none) cannot play: cannot start: cannot "
                        "run /nonexistent/pbrain-none: No such file"},
        TUnplayableCase{"RefusesTheBoard",
                        {"--engine1", Stub, "--engine2", "/bin/echo ERROR"},
                        "engine 2 (/bin/echo ERROR) cannot play: refused START 20: 'ERROR'"},
        TUnplayableCase{"ExitsAtStart",
                        {"--engine1", Stub, "--engine2", "/bin/false"},
                        "engine 2 (/bin/false) cannot play: refused START 20: crashed: exited "
                        "with status 1"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A refusal after the first game is one lost game, and the match goes on.
TEST(MatchUnplayableTest, ALaterRefusalLosesOneGame) {
    TempFolder folder;
    const TRun run =
        RunMatch({"--engine1", Stub, "--engine2", Stub + " refuse-again " + folder.File("started"),
                  "--games", "3", "--concurrency", "1", "--records", folder.File("records")});
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("game 2: engine 2 lost: refused START 20: 'ERROR not again'"),
              std::string::npos)
        << run.Output;
    EXPECT_NE(run.Output.find("3 of 3 games played"), std::string::npos) << run.Output;
}

// The late column of engine 1 and engine 2.
std::vector<int> LateColumn(const std::string& output) {
    std::smatch one, two;
    const std::regex row1("engine 1 +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+ +([0-9]+)\n");
    const std::regex row2("engine 2 +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+ +([0-9]+)\n");
    if (!std::regex_search(output, one, row1) || !std::regex_search(output, two, row2)) return {};
    return {std::stoi(one[1]), std::stoi(two[1])};
}

// A reply after the turn time but within the tolerance counts and is shown as late; beyond
// the tolerance the game is lost. The engine is told the turn time alone. Only the late engine
// has the short turn, so that a loaded machine cannot make the other one late too.
TEST(MatchToleranceTest, LateRepliesCountWithinTheTolerance) {
    TempFolder folder;
    const TRun counted =
        RunMatch({"--engine1", Stub, "--engine2", Stub + " late 600", "--games", "2", "--turn-ms",
                  "5000", "--turn-ms2", "200", "--tolerance-ms", "2000", "--records",
                  folder.File("records"), "--log", folder.File("logs")});
    ASSERT_EQ(counted.Status, 0) << counted.Output;
    EXPECT_EQ(counted.Output.find(" lost: "), std::string::npos) << counted.Output;
    EXPECT_EQ(LateColumn(counted.Output), (std::vector<int>{0, 2})) << counted.Output;
    EXPECT_NE(ReadText(folder.File("logs/game-0001.log")).find("2> INFO timeout_turn 200\n"),
              std::string::npos);
    const TRun lost = RunMatch({"--engine1", Stub, "--engine2", Stub + " late 600", "--games", "2",
                                "--turn-ms", "5000", "--turn-ms2", "200", "--tolerance-ms", "100",
                                "--records", folder.File("records2")});
    ASSERT_EQ(lost.Status, 0) << lost.Output;
    EXPECT_EQ(TableRow(lost.Output), (std::vector<int>{2, 0, 0})) << lost.Output;
    EXPECT_NE(lost.Output.find("game 2: engine 2 lost: no reply within 200 ms (+100 ms tolerance)"),
              std::string::npos)
        << lost.Output;
}

// --info2 lines go to engine 2 alone, after the referee's own INFO lines; --turn-ms2 is its
// own time, told and enforced.
TEST(MatchEngineOptionsTest, InfoLinesAndTimeHandicapGoToOneEngine) {
    TempFolder folder;
    const TRun run =
        RunMatch({"--engine1", Stub, "--engine2", Stub + " hang", "--games", "1", "--turn-ms2",
                  "150", "--info2", "max_node 1000", "--info2", "max_depth 4", "--records",
                  folder.File("records"), "--log", folder.File("logs")});
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("game 1: engine 2 lost: no reply within 150 ms"), std::string::npos)
        << run.Output;
    std::vector<std::string> sent[2];
    for (const std::string& line : FileLines(folder.File("logs/game-0001.log"))) {
        for (int e = 0; e < 2; ++e) {
            const std::string mark = std::string(" ").append(std::to_string(e + 1)).append("> ");
            const size_t at = line.find(mark);
            if (at != std::string::npos) sent[e].push_back(line.substr(at + mark.size()));
        }
    }
    const std::vector<std::string> start2{
        "START 20",    "INFO timeout_turn 150", "INFO timeout_match 180000",
        "INFO rule 0", "INFO max_node 1000",    "INFO max_depth 4"};
    ASSERT_GE(sent[1].size(), start2.size());
    EXPECT_EQ(std::vector<std::string>(sent[1].begin(), sent[1].begin() + 6), start2);
    ASSERT_GE(sent[0].size(), 5u);
    EXPECT_EQ(sent[0][1], "INFO timeout_turn 5000");
    for (const std::string& line : sent[0]) EXPECT_EQ(line.find("max_"), std::string::npos) << line;
    const TRun bad = RunMatch({"--engine1", Stub, "--engine2", Stub, "--info1", "max_node"});
    EXPECT_EQ(bad.Status, 2) << bad.Output;
}

// A record that cannot be written is reported with its reason, its game still counts, and the
// match ends with status 1.
TEST(MatchRecordsTest, AGameWhoseRecordFailsStillCounts) {
    TempFolder folder;
    std::filesystem::create_directories(folder.File("records/game-0001.gridmoor"));
    const TRun run = RunMatch({"--engine1", Stub, "--engine2", Stub, "--games", "2", "--records",
                               folder.File("records")});
    ASSERT_EQ(run.Status, 1) << run.Output;
    EXPECT_NE(run.Output.find("games whose records could not be written: 1"), std::string::npos)
        << run.Output;
    EXPECT_EQ(TableRow(run.Output).size(), 3u);
    EXPECT_NE(run.Output.find("2 of 2 games played"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("game 1: cannot write " + folder.File("records") +
                              "/game-0001.gridmoor: Is a directory"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(Files(folder.File("records"), ".gridmoor").size(), 2u);  // the folder and game 2

    // So does a game that cannot be appended to the --sgf file.
    const TRun sgf = RunMatch({"--engine1", Stub, "--engine2", Stub, "--games", "2", "--sgf",
                               folder.File("records"), "--records", folder.File("records2")});
    ASSERT_EQ(sgf.Status, 1) << sgf.Output;
    EXPECT_NE(sgf.Output.find("2 of 2 games played"), std::string::npos) << sgf.Output;
    EXPECT_NE(sgf.Output.find("game 2: cannot append to " + folder.File("records")),
              std::string::npos)
        << sgf.Output;
    EXPECT_NE(sgf.Output.find("games whose records could not be written: 2"), std::string::npos)
        << sgf.Output;
}

class MatchSgfCutShortTest : public ::testing::TestWithParam<std::string> {};

// A game that does not fit whole in the --sgf file, on a full disk or past a file size limit
// (both a short write), is cut back off: the file is left as it was, the match says so and
// ends with status 1. With room again the next match's games follow whole.
TEST_P(MatchSgfCutShortTest, TheFileIsCutBackToItsLastWholeGame) {
    TempFolder folder;
    const bool fullDisk = GetParam() == "FullDisk";
    std::optional<test::SmallDisk> disk;
    if (fullDisk) {
        disk.emplace(folder.File("disk"), "size=16k");
        if (!disk->Mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(disk->Error());
    } else {
        std::filesystem::create_directory(folder.File("disk"));
    }
    const std::string sgf = folder.File("disk/games.sgf");
    const auto match = [&](const char* games, const char* records,
                           const std::function<void()>& inChild = {}) {
        return RunMatch({"--engine1", Stub, "--engine2", Stub, "--games", games, "--sgf", sgf,
                         "--records", folder.File(records)},
                        inChild);
    };
    ASSERT_EQ(match("1", "records1").Status, 0);
    // Room for 20 more bytes in the file's last page, and none after it.
    std::string before = ReadText(sgf);
    ASSERT_LT(before.size(), 4000u);
    before += std::string(4096 - 20 - before.size(), '\n');
    WriteText(sgf, before);
    std::function<void()> limit;
    if (fullDisk) {
        test::FillDisk(folder.File("disk/filler"));
    } else {
        const rlimit size{before.size() + 20, before.size() + 20};
        limit = [size] {
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &size);
        };
    }
    const TRun full = match("2", "records2", limit);
    EXPECT_EQ(full.Status, 1) << full.Output;
    EXPECT_NE(full.Output.find("2 of 2 games played"), std::string::npos) << full.Output;
    for (const char* game : {"game 1", "game 2"}) {
        EXPECT_NE(
            full.Output.find(std::string(game) + ": cannot append to " + sgf + ": a short write"),
            std::string::npos)
            << full.Output;
    }
    EXPECT_NE(full.Output.find("games whose records could not be written: 2"), std::string::npos)
        << full.Output;
    EXPECT_EQ(ReadText(sgf), before);
    if (fullDisk) std::filesystem::remove(folder.File("disk/filler"));
    const TRun room = match("2", "records3");
    ASSERT_EQ(room.Status, 0) << room.Output;
    EXPECT_EQ(ReadSgfText(ReadText(sgf)).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Ways, MatchSgfCutShortTest, ::testing::Values("FullDisk", "FileSizeLimit"),
                         [](const auto& info) { return info.param; });

// A --log that cannot be written (a full disk, a file in the way) is said once for the
// match, with the reason; its games still count and the match ends with status 1.
TEST(MatchLogTest, ALostLogIsSaidOnceAndFailsTheMatch) {
    TempFolder folder;
    const std::string logs = folder.File("logs");
    std::filesystem::create_directories(logs + "/game-0003.log");
    std::filesystem::create_symlink("/dev/full", logs + "/game-0002.log");
    // One game at once, so that game 2's is the first reason.
    const TRun run = RunMatch({"--engine1", Stub, "--engine2", Stub, "--games", "4", "--log", logs,
                               "--records", folder.File("records"), "--concurrency", "1"});
    EXPECT_EQ(run.Status, 1) << run.Output;
    EXPECT_NE(run.Output.find("4 of 4 games played"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("gridmoor-match: games whose logs could not be written whole: 2 "
                              "(cannot write " +
                              logs + "/game-0002.log: No space left on device)\n"),
              std::string::npos)
        << run.Output;
    EXPECT_EQ(run.Output.find("game-0003.log"), std::string::npos) << run.Output;
    EXPECT_FALSE(ReadText(logs + "/game-0004.log").empty());
}

// MESSAGE lines, however many an engine sends while it thinks, change nothing the referee
// decides: the same games give the same table, and --log keeps every one of them.
TEST(MatchLogTest, MessageLinesLeaveTheTableAsItIsAndStayInTheLog) {
    TempFolder folder;
    std::map<std::string, TRun> runs;
    for (const std::string mode : {"quiet", "chatty"}) {
        runs[mode] = RunMatch({"--engine1", Stub + " " + mode, "--engine2", Stub + " " + mode,
                               "--games", "4", "--log", folder.File(mode), "--records",
                               folder.File(mode + "-records")});
        ASSERT_EQ(runs[mode].Status, 0) << runs[mode].Output;
    }
    const std::string quiet =
        std::regex_replace(WithoutTimes(runs["quiet"].Output), std::regex("quiet"), "chatty");
    EXPECT_EQ(quiet, WithoutTimes(runs["chatty"].Output));
    EXPECT_EQ(TableRow(runs["quiet"].Output), TableRow(runs["chatty"].Output));
    ASSERT_EQ(TableRow(runs["chatty"].Output).size(), 3u);
    int32_t moves = 0;
    int32_t messages = 0;
    for (const std::string& line : FileLines(folder.File("chatty") + "/game-0001.log")) {
        moves += std::regex_search(line, std::regex("[12]< [0-9]+,[0-9]+$")) ? 1 : 0;
        messages += std::regex_search(line, std::regex("[12]< MESSAGE depth [1-3] ev 0 ")) ? 1 : 0;
    }
    EXPECT_GT(moves, 0);
    EXPECT_EQ(messages, 3 * moves);
    EXPECT_EQ(ReadText(folder.File("quiet") + "/game-0001.log").find("MESSAGE"), std::string::npos);
}

// An engine's descendant in a session of its own does not outlive its game.
TEST(MatchCleanupTest, DescendantsThatLeaveTheGroupAreKilled) {
    TempFolder folder;
    const TRun run =
        RunMatch({"--engine1", Stub, "--engine2", Stub + " setsid " + folder.File("pids"),
                  "--games", "4", "--concurrency", "2", "--records", folder.File("records")});
    ASSERT_EQ(run.Status, 0) << run.Output;
    const auto pids = FileLines(folder.File("pids"));
    EXPECT_EQ(pids.size(), 4u);
    for (const std::string& pid : pids) {
        EXPECT_FALSE(std::filesystem::exists("/proc/" + pid)) << pid;
    }
    // Also when the match is interrupted in the middle of its games.
    int output = -1;
    const pid_t match = Spawn({"--engine1", Stub + " setsid " + folder.File("pids2"), "--engine2",
                               Stub + " hang", "--games", "2", "--concurrency", "2", "--turn-ms",
                               "60000", "--records", folder.File("records2")},
                              output);
    ASSERT_GT(match, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto started = [&] {
        return std::filesystem::exists(folder.File("pids2")) &&
               FileLines(folder.File("pids2")).size() == 2;
    };
    while (!started() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(match, SIGINT);
    EXPECT_EQ(Finish(match, output).Status, 130);
    const auto pids2 = FileLines(folder.File("pids2"));
    EXPECT_EQ(pids2.size(), 2u);
    for (const std::string& pid : pids2) {
        EXPECT_FALSE(std::filesystem::exists("/proc/" + pid)) << pid;
    }
}

struct TBoardCase {
    const char* Name;
    std::vector<std::string> Args;
    int32_t SizeY, SizeX, Connect;
    bool Psq;

    friend void PrintTo(const TBoardCase& c, std::ostream* out) { *out << c.Name; }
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
    const auto records = Files(folder.File("records"), ".gridmoor");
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
            const std::string psq = std::filesystem::path(records[i]).replace_extension(".psq");
            const TGameRecord fromPsq = ReadGameText(ReadText(psq));
            EXPECT_EQ(fromPsq.Moves, record.Moves);
            EXPECT_EQ(fromPsq.Result, record.Result);
            EXPECT_EQ(fromPsq.Psq.EndCode, PsqNormalEnd);
            EXPECT_EQ(fromPsq.Psq.Levels[0], PsqTimeLevel(5000));
            // The referee's comments follow the end code, as comments.
            EXPECT_EQ(fromPsq.Comments, record.Comments);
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

// Openings read from a record: both games of the pair start from its stones.
// A finished game or another board size is refused before the match starts.
TEST(MatchOpeningsTest, PositionsFromRecordFiles) {
    TempFolder folder;
    TGameRecord opening;
    opening.SizeY = 20;
    opening.SizeX = 20;
    opening.ConnectLength = 5;
    opening.Moves = {{3, 4}, {10, 10}, {3, 5}, {10, 11}, {17, 2}};
    test::WriteText(folder.File("opening.txt"), WriteRecordText(opening));
    const TRun run = RunMatch({"--engine1", Stub, "--engine2", Stub, "--games", "3", "--openings",
                               folder.File("opening.txt"), "--records", folder.File("records")});
    ASSERT_EQ(run.Status, 0) << run.Output;
    const auto records = FolderTexts(folder.File("records"));
    ASSERT_EQ(records.size(), 3u);
    for (const auto& [name, text] : records) {
        const std::vector<TCellPos> moves = ReadGameText(text).Moves;
        ASSERT_GT(moves.size(), opening.Moves.size()) << name;
        EXPECT_EQ(std::vector<TCellPos>(moves.begin(), moves.begin() + 5), opening.Moves) << name;
    }
    // The stub plays the first empty cell: the engine to move after the opening is the one
    // that played first in game 1 and second in game 2, so the games differ.
    EXPECT_NE(records.at("game-0001.gridmoor"), records.at("game-0002.gridmoor"));

    TGameRecord won = opening;
    won.Moves = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {0, 4}};
    won.Result = TRecordResult::CrossWins;
    test::WriteText(folder.File("won.txt"), WriteRecordText(won));
    TGameRecord small = opening;
    small.SizeY = small.SizeX = 16;
    small.Moves.pop_back();
    test::WriteText(folder.File("small.txt"), WriteRecordText(small));
    test::WriteText(folder.File("bad.txt"), "gridmoor-record 1\nrows 99\n");
    for (const char* file : {"won.txt", "small.txt", "bad.txt"}) {
        const TRun refused = RunMatch({"--engine1", Stub, "--engine2", Stub, "--openings",
                                       folder.File(file), "--records", folder.File("none")});
        EXPECT_EQ(refused.Status, 2) << refused.Output;
        EXPECT_NE(refused.Output.find(file), std::string::npos) << refused.Output;
        EXPECT_FALSE(std::filesystem::exists(folder.File("none")));
    }
}

// The genre's opening lists: pair i starts from line i of all the files in
// order, counted round; an opening off the board is refused with its line.
TEST(MatchOpeningsTest, LinesOfOpeningListsInTurn) {
    TempFolder folder;
    test::WriteText(folder.File("offsets.txt"), "0,0, 1,1, -1,2\n-3,-3, 4,4\n");
    test::WriteText(folder.File("pos.txt"), "h8i9j7\n");
    const TRun run = RunMatch({"--engine1", Stub, "--engine2", Stub, "--games", "8", "--openings",
                               folder.File("offsets.txt"), "--openings", folder.File("pos.txt"),
                               "--records", folder.File("records")});
    ASSERT_EQ(run.Status, 0) << run.Output;
    const std::vector<TCellPos> lines[] = {
        {{10, 10}, {11, 11}, {12, 9}}, {{7, 7}, {14, 14}}, {{7, 7}, {8, 8}, {6, 9}}};
    const auto records = FolderTexts(folder.File("records"));
    ASSERT_EQ(records.size(), 8u);
    int game = 0;
    for (const auto& [name, text] : records) {
        const std::vector<TCellPos>& opening = lines[(game++ / 2) % 3];
        const std::vector<TCellPos> moves = ReadGameText(text).Moves;
        ASSERT_GT(moves.size(), opening.size()) << name;
        EXPECT_EQ(
            std::vector<TCellPos>(moves.begin(), moves.begin() + static_cast<long>(opening.size())),
            opening)
            << name;
    }

    // An SGF collection: each game's moves marked as the opening, not the whole game.
    test::WriteText(folder.File("games.sgf"),
                    "(;SZ[20];B[jj]C[opening move];W[kk]C[opening move];B[jk]C[opening move]"
                    ";W[ee]C[5ms])\n(;SZ[20];B[bb]C[opening move];W[cc]C[opening move];B[dd])\n");
    const TRun fromSgf =
        RunMatch({"--engine1", Stub, "--engine2", Stub, "--games", "4", "--openings",
                  folder.File("games.sgf"), "--records", folder.File("sgf-records")});
    ASSERT_EQ(fromSgf.Status, 0) << fromSgf.Output;
    const std::vector<TCellPos> sgfOpenings[] = {{{9, 9}, {10, 10}, {10, 9}}, {{1, 1}, {2, 2}}};
    game = 0;
    for (const auto& [name, text] : FolderTexts(folder.File("sgf-records"))) {
        const std::vector<TCellPos>& opening = sgfOpenings[game++ / 2];
        const std::vector<TCellPos> moves = ReadGameText(text).Moves;
        ASSERT_GT(moves.size(), opening.size()) << name;
        EXPECT_EQ(
            std::vector<TCellPos>(moves.begin(), moves.begin() + static_cast<long>(opening.size())),
            opening)
            << name;
        EXPECT_NE(moves[opening.size()], (TCellPos{4, 4})) << name << ": W[ee] is no opening move";
    }

    test::WriteText(folder.File("off.txt"), "0,0\n0,10\n");
    const TRun refused = RunMatch({"--engine1", Stub, "--engine2", Stub, "--openings",
                                   folder.File("off.txt"), "--records", folder.File("none")});
    EXPECT_EQ(refused.Status, 2) << refused.Output;
    EXPECT_NE(
        refused.Output.find(folder.File("off.txt") +
                            ", line 2: the offset 0,10 is off the board (20 columns, 20 rows)"),
        std::string::npos)
        << refused.Output;
    EXPECT_FALSE(std::filesystem::exists(folder.File("none")));
}

// --sgf appends every game, as command-line managers do, for tools that read
// their files: each game of the file is one of the records, its opening marked.
TEST(MatchSgfTest, EveryGameAppendedAsTheManagersWriteIt) {
    TempFolder folder;
    test::WriteText(folder.File("games.sgf"), "(;FF[4]GM[4]SZ[20];B[aa])\n");  // kept
    const TRun run =
        RunMatch({"--engine1", Stub, "--engine2", Stub + " legal", "--games", "4", "--concurrency",
                  "4", "--sgf", folder.File("games.sgf"), "--records", folder.File("records")});
    ASSERT_EQ(run.Status, 0) << run.Output;
    const std::vector<TSgfGame> games = ReadSgfText(ReadText(folder.File("games.sgf")));
    ASSERT_EQ(games.size(), 5u);
    std::vector<std::vector<TCellPos>> recorded;
    for (const auto& [name, text] : FolderTexts(folder.File("records")))
        recorded.push_back(ReadGameText(text).Moves);
    const std::string stub = std::filesystem::path(Stub).filename();
    for (size_t i = 1; i < games.size(); ++i) {
        const auto same = [&](const TSgfGame& g) {
            return g.Record.Moves == games[i].Record.Moves;
        };
        EXPECT_EQ(std::count(recorded.begin(), recorded.end(), games[i].Record.Moves),
                  std::count_if(games.begin() + 1, games.end(), same))
            << i;
        EXPECT_EQ(games[i].OpeningMoves, 3u);
        EXPECT_EQ(games[i].Black, stub);
        EXPECT_TRUE(games[i].Result == "B+1" || games[i].Result == "W+1" || games[i].Result == "0")
            << games[i].Result;
        EXPECT_FALSE(games[i].Termination.empty());
    }
    const TRun refused = RunMatch({"--engine1", Stub, "--engine2", Stub, "--cols", "27", "--sgf",
                                   folder.File("wide.sgf"), "--records", folder.File("none")});
    EXPECT_EQ(refused.Status, 2) << refused.Output;
    EXPECT_NE(refused.Output.find("--sgf needs lines of five on a board of at most 26 x 26"),
              std::string::npos)
        << refused.Output;
}

// A pipe, an endless device and a file above the size bound are refused before a byte is read;
// an alarm ends the test should the referee wait on the pipe.
TEST(MatchOpeningsTest, RefusesWhatIsNotAPlainFileOrTooLarge) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe.gridmoor"), large = folder.File("large.gridmoor");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    test::WriteText(large, "");
    ASSERT_EQ(::truncate(large.c_str(), MaxGameFileSize + 1), 0);
    const std::pair<std::string, std::string> cases[] = {{pipe, "not a plain file"},
                                                         {"/dev/zero", "not a plain file"},
                                                         {large, "larger than 16 MiB"}};
    ::alarm(30);
    for (const auto& [file, why] : cases) {
        const TRun refused = RunMatch({"--engine1", Stub, "--engine2", Stub, "--openings", file});
        EXPECT_EQ(refused.Status, 2) << refused.Output;
        EXPECT_NE(refused.Output.find("cannot read " + file + " (" + why + ")"), std::string::npos)
            << refused.Output;
    }
    ::alarm(0);
}

// A seeded match of COM2 against COM1 gives the same games and table whatever
// the number of games at once.
TEST(MatchEngineTest, SameResultsForOneAndFourGamesAtOnce) {
    TempFolder folder;
    std::string outputs[2];
    for (int i = 0; i < 2; ++i) {
        const TRun run = RunMatch({"--engine1", Engine + " --level COM2 --seed {seed}", "--engine2",
                                   Engine + " --level COM1 --seed {seed}", "--games", "12",
                                   "--seed", "9", "--concurrency", i == 0 ? "1" : "4", "--records",
                                   folder.File("records" + std::to_string(i))});
        ASSERT_EQ(run.Status, 0) << run.Output;
        outputs[i] = std::regex_replace(WithoutTimes(run.Output), std::regex("records[01]"), "");
    }
    EXPECT_EQ(outputs[0].find(" lost: "), std::string::npos) << outputs[0];
    EXPECT_EQ(outputs[0], std::regex_replace(outputs[1], std::regex("4 at once"), "1 at once"));
    const auto one = FolderTexts(folder.File("records0"));
    EXPECT_EQ(one.size(), 12u);
    EXPECT_EQ(one, FolderTexts(folder.File("records1")));
    // Another seed gives other games.
    const TRun other = RunMatch({"--engine1", Engine + " --level COM2 --seed {seed}", "--engine2",
                                 Engine + " --level COM1 --seed {seed}", "--games", "12", "--seed",
                                 "10", "--records", folder.File("records2")});
    EXPECT_NE(one, FolderTexts(folder.File("records2")));
}

// A short match of the real engine's two levels on a rectangular board with lines
// of 6: every game ends by a line or a full board, and the stronger level leads.
TEST(MatchEngineTest, Com2BeatsCom1OnARectangularBoard) {
    TempFolder folder;
    const TRun run =
        RunMatch({"--engine1", Engine + " --level COM2 --seed {seed}", "--engine2",
                  Engine + " --level COM1 --seed {seed}", "--games", "16", "--cols", "40", "--rows",
                  "20", "--connect", "6", "--records", folder.File("records")});
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output.find(" lost: "), std::string::npos) << run.Output;
    const std::vector<int> row = TableRow(run.Output);
    ASSERT_EQ(row.size(), 3u) << run.Output;
    EXPECT_EQ(row[0] + row[1] + row[2], 16);
    EXPECT_GT(row[0], row[2]) << run.Output;
    for (const auto& [name, text] : FolderTexts(folder.File("records"))) {
        EXPECT_NE(ReadGameText(text).Result, TRecordResult::Unfinished) << name;
    }
}

struct TSprtCase {
    const char* Name;
    const char* Level2;
    const char* Bounds;
    const char* Seed;
    const char* Verdict;

    friend void PrintTo(const TSprtCase& c, std::ostream* out) { *out << c.Name; }
};

class MatchSprtTest : public ::testing::TestWithParam<TSprtCase> {};

// The test stops well before the game limit with the verdict expected, and counts the same
// games, in the same records, whether one game or eight are played at once.
TEST_P(MatchSprtTest, SameVerdictAndGamesAtOneAndEightAtOnce) {
    TempFolder folder;
    const TSprtCase c = GetParam();
    std::string outputs[2];
    for (int i = 0; i < 2; ++i) {
        const TRun run =
            RunMatch({"--engine1", Engine + " --level COM2 --seed {seed}", "--engine2",
                      Engine + " --level " + c.Level2 + " --seed {seed}", "--games", "1000",
                      "--sprt", c.Bounds, "--seed", c.Seed, "--concurrency", i == 0 ? "1" : "8",
                      "--records", folder.File("records" + std::to_string(i)), "--sgf",
                      folder.File("games" + std::to_string(i) + ".sgf")});
        ASSERT_EQ(run.Status, 0) << run.Output;
        outputs[i] = std::regex_replace(WithoutTimes(run.Output), std::regex("records[01]"), "");
    }
    EXPECT_NE(outputs[0].find(std::string("LLR ")), std::string::npos) << outputs[0];
    EXPECT_NE(outputs[0].find(std::string(c.Verdict) + " accepted\n"), std::string::npos)
        << outputs[0];
    EXPECT_EQ(outputs[0], std::regex_replace(outputs[1], std::regex("8 at once"), "1 at once"));
    std::smatch played;
    ASSERT_TRUE(std::regex_search(outputs[0], played, std::regex("([0-9]+) of 1000 games played")));
    const int games = std::stoi(played[1]);
    EXPECT_LT(games, 200);
    EXPECT_EQ(games % 2, 0);  // whole pairs
    const auto records = FolderTexts(folder.File("records0"));
    EXPECT_EQ(records.size(), static_cast<size_t>(games));
    EXPECT_EQ(records, FolderTexts(folder.File("records1")));
    // The SGF file holds the games counted, in game order, none past the deciding pair.
    const std::string sgf = ReadText(folder.File("games0.sgf"));
    EXPECT_EQ(ReadSgfText(sgf).size(), static_cast<size_t>(games));
    EXPECT_EQ(sgf, ReadText(folder.File("games1.sgf")));
}

INSTANTIATE_TEST_SUITE_P(Levels, MatchSprtTest,
                         ::testing::Values(TSprtCase{"Com2AgainstCom1", "COM1", "0,50", "1", "H1"},
                                           TSprtCase{"Com2AgainstItself", "COM2", "0,100", "2",
                                                     "H0"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A bad --sprt is refused before the match starts.
TEST(MatchSprtTest, BadBoundsAreRefused) {
    for (const char* bounds :
         {"50", "50,0", "0,50,0.05", "0,50,0,0.05", "0,50,0.05,1", "0,x", ""}) {
        const TRun run = RunMatch({"--engine1", Stub, "--engine2", Stub, "--sprt", bounds});
        EXPECT_EQ(run.Status, 2) << bounds << "\n" << run.Output;
        EXPECT_NE(run.Output.find("bad value for --sprt"), std::string::npos) << run.Output;
    }
}

// The table's lines but those that hold times, which differ from run to run, and the last.
std::vector<std::string> TableLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("  engine ", 0) != 0) lines.push_back(line);
    }
    if (!lines.empty()) lines.pop_back();  // wall time, or the files merged
    return lines;
}

// Four shards played as separate processes, their results merged: the whole match's table,
// cut at the SPRT's deciding pair as the whole match is.
TEST(MatchShardTest, FourShardsMergeIntoTheWholeMatch) {
    TempFolder folder;
    const std::vector<std::string> match{"--engine1", Engine + " --level COM2 --seed {seed}",
                                         "--engine2", Engine + " --level COM1 --seed {seed}",
                                         "--games",   "200",
                                         "--seed",    "3",
                                         "--sprt",    "0,50"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), match.begin(), match.end());
        return more;
    };
    const TRun whole = RunMatch(with({"--records", folder.File("whole")}));
    ASSERT_EQ(whole.Status, 0) << whole.Output;
    std::vector<std::pair<pid_t, int>> shards;
    std::vector<std::string> files{"--merge"};
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        files.push_back(folder.File("r" + n + ".tsv"));
        int output = -1;
        const pid_t pid = Spawn(with({"--shard", n + "/4", "--concurrency", "2", "--results",
                                      files.back(), "--records", folder.File("shard" + n)}),
                                output);
        shards.emplace_back(pid, output);
    }
    // Each shard plays all its 50 games: the whole match's decision is the merge's to make.
    for (size_t k = 0; k < shards.size(); ++k) {
        const TRun shard = Finish(shards[k].first, shards[k].second);
        EXPECT_EQ(shard.Status, 0) << shard.Output;
        EXPECT_NE(
            shard.Output.find("50 of 50 games of shard " + std::to_string(k + 1) + "/4 played"),
            std::string::npos)
            << shard.Output;
    }
    const TRun merged = RunMatch(files);
    ASSERT_EQ(merged.Status, 0) << merged.Output;
    EXPECT_EQ(TableLines(merged.Output), TableLines(whole.Output)) << merged.Output << whole.Output;
    EXPECT_NE(whole.Output.find("H1 accepted"), std::string::npos) << whole.Output;
    // A shard of one match is its pairs 1, 5, 9, ...: game 3 is in shard 2 only.
    EXPECT_TRUE(std::filesystem::exists(folder.File("shard2/game-0003.gridmoor")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("shard1/game-0003.gridmoor")));

    // Results of another seed, or a file given twice, are refused.
    const TRun other = RunMatch(with({"--seed", "4", "--shard", "1/4", "--results",
                                      folder.File("other.tsv"), "--records", folder.File("o")}));
    ASSERT_EQ(other.Status, 0) << other.Output;
    const TRun refused = RunMatch({"--merge", files[1], folder.File("other.tsv")});
    EXPECT_EQ(refused.Status, 2) << refused.Output;
    EXPECT_NE(refused.Output.find("another match"), std::string::npos) << refused.Output;
    const TRun twice = RunMatch({"--merge", files[1], files[1]});
    EXPECT_EQ(twice.Status, 2) << twice.Output;
    EXPECT_NE(twice.Output.find("twice"), std::string::npos) << twice.Output;
}

// The README's way to spread a match, GNU parallel, with this host as its one machine.
TEST(MatchShardTest, GnuParallelSpreadsTheShards) {
    TempFolder folder;
    // parallel hands its words to a shell: each engine's command line is quoted twice.
    const std::string engines = "--engine1 \"'" + Engine +
                                " --level COM2 --seed {seed}'\" --engine2 \"'" + Engine +
                                " --level COM1 --seed {seed}'\" --games 24 --seed 5";
    const std::string dir = folder.File("");
    const std::string command = "parallel --will-cite -S : --return r{}.tsv " +
                                std::string(GRIDMOOR_MATCH) + " " + engines +
                                " --concurrency 2 --shard {}/4 --results " + dir +
                                "r{}.tsv --records " + dir + "s{} ::: 1 2 3 4 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const TRun merged =
        RunMatch({"--merge", dir + "r1.tsv", dir + "r2.tsv", dir + "r3.tsv", dir + "r4.tsv"});
    ASSERT_EQ(merged.Status, 0) << merged.Output;
    const TRun whole = RunMatch({"--engine1", Engine + " --level COM2 --seed {seed}", "--engine2",
                                 Engine + " --level COM1 --seed {seed}", "--games", "24", "--seed",
                                 "5", "--records", dir + "whole"});
    ASSERT_EQ(whole.Status, 0) << whole.Output;
    EXPECT_EQ(TableLines(merged.Output), TableLines(whole.Output)) << merged.Output << whole.Output;
}

// The game lines of a results file, without the times, which differ from run to run.
std::vector<std::string> ResultGames(const std::string& file) {
    std::vector<std::string> games;
    const std::regex game("^([0-9]+\t[^\t]*\t[0-9]\t[0-9]\t[^\t]*\t[^\t]*\t[0-9]+)\t.*");
    for (const std::string& line : FileLines(file)) {
        std::smatch m;
        if (std::regex_match(line, m, game)) games.push_back(m[1]);
    }
    return games;
}

size_t LineCount(const std::string& file) {
    const std::string text = ReadText(file);
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A match killed (SIGKILL) once its results file holds `games` games, then resumed; the head
// is 9 lines.
void KillWhenIn(const std::vector<std::string>& args, const std::string& results, size_t games) {
    int output = -1;
    const pid_t pid = Spawn(args, output);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(std::filesystem::exists(results) && LineCount(results) >= 9 + games) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(pid, SIGKILL);
    Finish(pid, output);
}

// A killed match resumed with --sgf appends the games it plays and no game the killed run
// appended: the collection never holds more games than the match.
TEST(MatchResumeTest, AResumedMatchAppendsNoGameTwice) {
    TempFolder folder;
    const std::string results = folder.File("r.tsv");
    const std::string sgf = folder.File("games.sgf");
    const std::vector<std::string> args{"--engine1",     Engine + " --level COM2 --seed {seed}",
                                        "--engine2",     Engine + " --level COM1 --seed {seed}",
                                        "--games",       "40",
                                        "--seed",        "3",
                                        "--concurrency", "3",
                                        "--records",     folder.File("rec"),
                                        "--results",     results,
                                        "--sgf",         sgf};
    KillWhenIn(args, results, 10);
    auto resume = args;
    resume.insert(resume.end(), {"--resume", results});
    const TRun resumed = RunMatch(resume);
    ASSERT_EQ(resumed.Status, 0) << resumed.Output;
    const std::string text = ReadText(sgf);
    size_t games = 0;
    for (size_t at = text.find("(;"); at != std::string::npos; at = text.find("(;", at + 2))
        ++games;
    EXPECT_GT(games, 10u);  // the games after the kill are there
    EXPECT_LE(games, 40u) << text.substr(0, 400);
}

// Matches killed at several points, once or twice, and resumed: the table, the SPRT's verdict,
// the games and the records of the match that was never killed.
TEST(MatchResumeTest, AKilledMatchResumedIsTheMatchNeverKilled) {
    TempFolder folder;
    const std::vector<std::string> match{"--engine1",     Engine + " --level COM2 --seed {seed}",
                                         "--engine2",     Engine + " --level COM1 --seed {seed}",
                                         "--games",       "200",
                                         "--seed",        "3",
                                         "--sprt",        "0,50",
                                         "--concurrency", "3"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), match.begin(), match.end());
        return more;
    };
    const TRun whole =
        RunMatch(with({"--records", folder.File("whole"), "--results", folder.File("whole.tsv")}));
    ASSERT_EQ(whole.Status, 0) << whole.Output;
    ASSERT_NE(whole.Output.find("H1 accepted"), std::string::npos) << whole.Output;
    const std::vector<std::vector<size_t>> kills{{0}, {4}, {12, 40}};
    for (size_t k = 0; k < kills.size(); ++k) {
        const std::string n = std::to_string(k);
        const std::string results = folder.File("r" + n + ".tsv");
        const std::string records = folder.File("rec" + n);
        const auto args = with({"--records", records, "--results", results});
        KillWhenIn(args, results, kills[k][0]);
        ASSERT_TRUE(std::filesystem::exists(results)) << n;
        // A run that was killed is no whole shard to merge; it is one to go on with.
        const TRun merged = RunMatch({"--merge", results});
        EXPECT_EQ(merged.Status, 2) << merged.Output;
        EXPECT_NE(merged.Output.find("without the closing line 'games N'"), std::string::npos)
            << merged.Output;
        auto resume = args;
        resume.insert(resume.end(), {"--resume", results});
        for (size_t again = 1; again < kills[k].size(); ++again) {
            KillWhenIn(resume, results, kills[k][again]);
        }
        // The temporary of a record whose writer was killed goes; that of a live process stays.
        const std::string stale = records + "/game-0001.gridmoor.tmp999999999-0";
        const std::string live =
            records + "/game-0001.gridmoor.tmp" + std::to_string(::getpid()) + "-0";
        test::WriteText(stale, "x");
        test::WriteText(live, "x");
        // The run goes on with the games missing: its logs are those of the games it played.
        std::set<int> before;
        for (const std::string& game : ResultGames(results)) before.insert(std::stoi(game));
        resume.insert(resume.end(), {"--log", folder.File("log" + n)});
        const TRun resumed = RunMatch(resume);
        ASSERT_EQ(resumed.Status, 0) << resumed.Output;
        std::set<int> played;
        for (const auto& log : Files(folder.File("log" + n), ".log")) {
            played.insert(std::stoi(log.filename().string().substr(5, 4)));
        }
        std::set<int> wanted;
        for (const std::string& game : ResultGames(folder.File("whole.tsv"))) {
            if (!before.count(std::stoi(game))) wanted.insert(std::stoi(game));
        }
        ASSERT_FALSE(wanted.empty()) << n;  // killed before the match's end
        for (const int game : played) {
            EXPECT_TRUE(wanted.count(game) || game > *std::prev(wanted.end())) << n << " " << game;
        }
        for (const int game : wanted) EXPECT_TRUE(played.count(game)) << n << " " << game;
        EXPECT_EQ(TableLines(resumed.Output), TableLines(whole.Output)) << resumed.Output;
        EXPECT_EQ(ResultGames(results), ResultGames(folder.File("whole.tsv"))) << n;
        EXPECT_FALSE(std::filesystem::exists(stale));
        EXPECT_TRUE(std::filesystem::exists(live));
        std::filesystem::remove(live);
        EXPECT_EQ(FolderTexts(records), FolderTexts(folder.File("whole"))) << n;
        const TRun closed = RunMatch({"--merge", results});
        EXPECT_EQ(closed.Status, 0) << closed.Output;
    }
    // The results of another match, or of another shard, are no run to go on with.
    const TRun other =
        RunMatch(with({"--seed", "4", "--resume", folder.File("whole.tsv"), "--results",
                       folder.File("o.tsv"), "--records", folder.File("o")}));
    EXPECT_EQ(other.Status, 2) << other.Output;
    EXPECT_NE(other.Output.find("another match"), std::string::npos) << other.Output;
    const TRun shard =
        RunMatch(with({"--shard", "2/4", "--resume", folder.File("whole.tsv"), "--results",
                       folder.File("o.tsv"), "--records", folder.File("o")}));
    EXPECT_EQ(shard.Status, 2) << shard.Output;
    EXPECT_NE(shard.Output.find("the results of shard 1/1"), std::string::npos) << shard.Output;
}

// The processes whose parent chain leads to `root`, with their command lines.
std::map<pid_t, std::string> Descendants(pid_t root) {
    std::map<pid_t, pid_t> parents;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        parents[std::stoi(name)] = parent;
    }
    std::map<pid_t, std::string> found;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [pid, parent] : parents) {
            if ((parent == root || found.count(parent)) && !found.count(pid)) {
                std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
                std::string text;
                std::getline(cmdline, text, '\0');
                found[pid] = text;
                grew = true;
            }
        }
    }
    return found;
}

bool StillThere(pid_t pid, const std::string& command) {
    std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
    std::string text;
    return std::getline(cmdline, text, '\0') && text == command;
}

// SIGINT in the middle of a match of hanging games: the partial table, status
// 130, and none of the workers or engines left.
TEST(MatchInterruptTest, SigintKillsEveryWorkerAndEngine) {
    TempFolder folder;
    int output = -1;
    const pid_t match =
        Spawn({"--engine1", Stub + " legal", "--engine2", Stub + " hang", "--games", "8",
               "--concurrency", "4", "--turn-ms", "60000", "--records", folder.File("records")},
              output);
    ASSERT_GT(match, 0);
    // Four workers, each with two engines. A child just forked still shows its parent's
    // command line until it starts the engine, so the count waits for all eight.
    std::map<pid_t, std::string> children;
    int engines = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((children.size() != 12 || engines != 8) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        children = Descendants(match);
        engines = 0;
        for (const auto& [pid, command] : children) engines += command == Stub;
    }
    ASSERT_EQ(children.size(), 12u);
    ASSERT_EQ(engines, 8);
    ::kill(match, SIGINT);
    const TRun run = Finish(match, output);
    EXPECT_EQ(run.Status, 130) << run.Output;
    EXPECT_NE(run.Output.find("0 of 8 games played (interrupted)"), std::string::npos)
        << run.Output;
    for (const auto& [pid, command] : children) {
        EXPECT_FALSE(StillThere(pid, command)) << pid << " " << command;
    }
}

}  // namespace
}  // namespace gridmoor
