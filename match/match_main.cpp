// gridmoor-match: plays a match between two engines of the genre's protocol,
// judges every game on the core's rules and prints the results table; or
// prints the table of results files written by the shards of one match.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "files/FileReplace.h"
#include "files/FileText.h"
#include "match/MatchOptions.h"
#include "match/MatchRecords.h"
#include "match/MatchRunner.h"
#include "match/MatchTable.h"
#include "match/PairSequence.h"
#include "match/ResultsFile.h"

namespace {

using namespace gridmoor;

// The match ran but part of its output is missing: the results file, some game records or the
// result of a game.
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitUnplayable = 3;
// Follows the shell convention of 128 plus the signal number, 2 for SIGINT.
constexpr int ExitInterrupted = 130;

constexpr const char* Program = "gridmoor-match";

// The match's options, its openings read and its folders made.
TMatchOptions OptionsOrExit(int argc, char** argv) {
    TMatchOptions options;
    ExitUnlessRun(ReadMatchOptions(argc, argv, options), Program, MatchUsage);
    try {
        options.FileOpenings = ReadOpenings(options);
        std::filesystem::create_directories(options.RecordFolder);
        RemoveStaleTemporariesIn(options.RecordFolder);
        if (!options.LogFolder.empty()) std::filesystem::create_directories(options.LogFolder);
    } catch (const std::exception& error) {
        ExitRefused(Program, error.what(), MatchUsage);
    }
    return options;
}

// The results files of --merge, which comes first.
std::vector<std::string> MergeFilesOrExit(int argc, char** argv) {
    std::vector<std::string> files;
    TOptionReader reader;
    reader.Positional([&](const char* file) { files.emplace_back(file); });
    const TOptionOutcome outcome = reader.Read(argc, argv, 2);
    if (outcome.Action == TOptionAction::Run && files.empty())
        ExitRefused(Program, Missing("results files for --merge").what(), MatchUsage);
    ExitUnlessRun(outcome, Program, MatchUsage);
    return files;
}

// The table of the union of results files, cut at the SPRT's deciding pair as the whole match is.
int Merge(const std::vector<std::string>& files) {
    try {
        TResults merged = MergeResults(files);
        TPairSequence pairs = MatchPairs(merged.Options);
        // Every game is added before any is dropped, because the end of the match is known only
        // once the pairs have been counted.
        for (const TGameResult& game : merged.Games) pairs.Add(game);
        // Game numbers start at 1 while GameEnd is an index one past the last game kept: with an
        // end of 40, game 40 (index 39) stays and game 41 goes.
        std::erase_if(merged.Games,
                      [&](const TGameResult& game) { return game.Number - 1 >= pairs.GameEnd(); });
        std::fputs(MatchTable(merged.Options, merged.Games, false).c_str(), stdout);
        std::printf("merged from %zu results files\n", files.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridmoor-match: %s\n", error.what());
        return ExitUsage;
    }
}

// An engine that could not be started or refused START in the first game cannot play at all.
bool CannotPlay(const TMatchOptions& options, const TGameResult& result) {
    // MatchGames gives indexes from 0. If this shard's first index is 4, only the result numbered
    // 5 can match; a failed start in a later game is counted as an ordinary result.
    const std::vector<int32_t> games = MatchGames(options);
    return !games.empty() && result.Number == games.front() + 1 &&
           (result.End == TGameEnd::CannotStart || result.End == TGameEnd::RefusedStart);
}

// The games of the run that --resume goes on with; the usage status for a file that cannot be.
std::vector<TGameResult> ResumedOrExit(const TMatchOptions& options) {
    if (options.ResumeFile.empty()) return {};
    try {
        return ResumedResults(options).Games;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridmoor-match: %s\n", error.what());
    }
    std::exit(ExitUsage);
}

// The run's games before `end` that are not in from the run before.
std::vector<int32_t> GamesToPlay(const TMatchOptions& options, const std::vector<TGameResult>& done,
                                 int32_t end) {
    std::set<int32_t> in;
    for (const TGameResult& game : done) in.insert(game.Number - 1);
    std::vector<int32_t> games;
    for (const int32_t index : MatchGames(options)) {
        if (index < end && in.count(index) == 0) games.push_back(index);
    }
    return games;
}

int PlayMatch(const TMatchOptions& options) {
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    const auto started = std::chrono::steady_clock::now();
    const std::vector<TGameResult> resumed = ResumedOrExit(options);
    std::vector<TGameResult> sofar = resumed;
    TPairSequence pairs = MatchPairs(options);
    for (const TGameResult& game : resumed) pairs.Add(game);
    // Every game is in the results file as soon as it ends, so that a killed run can go on.
    TResultsWriter results(options);
    const bool writing = !options.ResultsFile.empty();
    int resultsError = writing ? results.Start(sofar) : 0;
    std::optional<TGameResult> unplayable;
    const auto planned = static_cast<int32_t>(MatchGames(options).size());
    // The games this run plays: a resumed run's others are in the files already.
    const std::vector<int32_t> toPlay = GamesToPlay(options, resumed, pairs.GameEnd());
    TSgfAppender sgf(options, toPlay);
    const auto onResult = [&](const TGameResult& result, const std::string& appended) {
        if (unplayable || CannotPlay(options, result)) {
            if (!unplayable) unplayable = result;
            return 0;
        }
        pairs.Add(result);
        sgf.Add(result, appended, pairs.GameEnd());
        if (result.Number - 1 < pairs.GameEnd()) {
            sofar.push_back(result);
            if (writing && resultsError == 0) resultsError = results.Add(result);
        }
        if (terminal) {
            const std::chrono::duration<double> elapsed =
                std::chrono::steady_clock::now() - started;
            std::fprintf(
                stderr, "\r%s\033[K",
                ProgressLine(TallyResults(sofar), planned, elapsed.count(), pairs.Sprt()).c_str());
        }
        return pairs.GameEnd();
    };
    const TMatchRun run = RunMatch(options, WriteGameRecords, onResult, toPlay);
    if (terminal) std::fputs("\r\033[K", stderr);
    if (unplayable) {
        const int32_t engine = 1 - unplayable->Winner;
        std::fprintf(stderr, "gridmoor-match: engine %d (%s) cannot play: %s\n", engine + 1,
                     CommandText(options.Engine[engine]).c_str(), GameEndText(*unplayable).c_str());
        return ExitUnplayable;
    }
    // Games of pairs after the deciding one may have ended before they were stopped; a run
    // that was killed may have ended any of them.
    std::vector<int32_t> leftOut = run.LeftOut;
    if (!resumed.empty() && pairs.Decided()) leftOut = MatchGames(options);
    for (const int32_t index : leftOut) {
        if (index >= pairs.GameEnd()) RemoveGameRecords(options, index + 1);
    }
    std::vector<TGameResult> games = sofar;
    std::erase_if(games,
                  [&](const TGameResult& game) { return game.Number - 1 >= pairs.GameEnd(); });
    std::sort(games.begin(), games.end(),
              [](const TGameResult& a, const TGameResult& b) { return a.Number < b.Number; });
    sgf.Finish(pairs.GameEnd());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::fputs(MatchTable(options, games, run.Interrupted).c_str(), stdout);
    std::printf("wall time %.1f s, %d at once, records in %s\n", elapsed.count(),
                options.Concurrency, options.RecordFolder.c_str());
    int status = run.Interrupted ? ExitInterrupted : 0;
    if (writing) {
        const int error = results.Finish(games);
        if (resultsError == 0) resultsError = error;
        if (resultsError != 0) {
            std::fprintf(stderr, "gridmoor-match: cannot write %s: %s\n",
                         options.ResultsFile.c_str(), std::strerror(resultsError));
            if (status == 0) status = ExitFailed;
        }
    }
    std::set<int32_t> unrecorded(run.Unrecorded.begin(), run.Unrecorded.end());
    unrecorded.insert(sgf.Failed().begin(), sgf.Failed().end());
    if (!unrecorded.empty()) {
        std::fprintf(stderr, "gridmoor-match: games whose records could not be written: %zu\n",
                     unrecorded.size());
        if (status == 0) status = ExitFailed;
    }
    if (run.LostLogs > 0) {
        std::fprintf(stderr,
                     "gridmoor-match: games whose logs could not be written whole: %d (%s)\n",
                     run.LostLogs, run.LostLog.c_str());
        if (status == 0) status = ExitFailed;
    }
    if (run.FailedWorkers > 0) {
        std::fprintf(stderr, "gridmoor-match: %d games ended without a result\n",
                     run.FailedWorkers);
        if (status == 0) status = ExitFailed;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--merge")
        return Merge(MergeFilesOrExit(argc, argv));
    return PlayMatch(OptionsOrExit(argc, argv));
}
