// gridmoor-match: plays a match between two engines of the genre's protocol,
// judges every game on the core's rules and prints the results table.
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "match/MatchOptions.h"
#include "match/MatchRecords.h"
#include "match/MatchRunner.h"
#include "match/MatchTable.h"
#include "version/ProgramVersion.h"

namespace {

using namespace gridmoor;

constexpr int ExitInterrupted = 130;

TMatchOptions OptionsOrExit(int argc, char** argv) {
    try {
        TMatchOptions options = ParseMatchOptions(argc, argv);
        options.FileOpenings = ReadOpenings(options);
        std::filesystem::create_directories(options.RecordFolder);
        return options;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridmoor-match: %s\n%s", error.what(), MatchUsage);
    }
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::fputs(MatchUsage, stdout);
            return 0;
        }
        if (std::string_view(argv[i]) == "--version") {
            std::fputs(VersionText("gridmoor-match").c_str(), stdout);
            return 0;
        }
    }
    const TMatchOptions options = OptionsOrExit(argc, argv);
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    const auto started = std::chrono::steady_clock::now();
    std::vector<TGameResult> sofar;
    const TMatchRun run = RunMatch(options, WriteGameRecords, [&](const TGameResult& result) {
        sofar.push_back(result);
        if (!terminal) return;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        std::fprintf(stderr, "\r%s\033[K",
                     ProgressLine(TallyResults(sofar), options.Games, elapsed.count()).c_str());
    });
    if (terminal) std::fputs("\r\033[K", stderr);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::fputs(MatchTable(options, run.Results, run.Interrupted).c_str(), stdout);
    std::printf("wall time %.1f s, %d at once, records in %s\n", elapsed.count(),
                options.Concurrency, options.RecordFolder.c_str());
    if (run.FailedWorkers > 0) {
        std::fprintf(stderr, "gridmoor-match: %d games ended without a result\n",
                     run.FailedWorkers);
    }
    if (run.Interrupted) return ExitInterrupted;
    return run.FailedWorkers > 0 ? 1 : 0;
}
