// gridmoor-tune: the strong level's tuning data and fit. "play" plays the
// strong level against itself and writes the quiet positions of its games with
// their results; "fit" fits the evaluation's weights to such a file and writes
// the fitted table; "table" prints a parameter table, the defaults unless read.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "files/FileReplace.h"
#include "files/FileText.h"
#include "search/SearchBoard.h"
#include "search/SearchParameters.h"
#include "search/Searcher.h"
#include "text/Integer.h"
#include "tune/Texel.h"
#include "tune/TuneData.h"
#include "tune/TuneGames.h"
#include "version/ProgramVersion.h"

namespace {

using namespace gridmoor;

const char* const Usage =
    "usage: gridmoor-tune play --out FILE [--rows N] [--cols N] [--connect N] [--games N]\n"
    "                          [--nodes N] [--opening-stones N] [--skip-last N] [--seed N]\n"
    "                          [--threads N] [--parameters FILE]\n"
    "       gridmoor-tune fit --data FILE [--parameters FILE] [--out FILE] [--fix NAME]...\n"
    "       gridmoor-tune table [--parameters FILE]\n"
    "       gridmoor-tune --help | --version\n"
    "play: the strong level against itself at N nodes a move (5000), from seeded random\n"
    "openings; each quiet position of its games (no side can make a four, not in the last\n"
    "moves) as a line \"rows cols connect result score moves...\".\n"
    "fit: the logistic fit of the evaluation's weights to the results, from the defaults\n"
    "or the table read; the fitted table to FILE or standard output. --fix keeps a weight\n"
    "(LineValue[1] to LineValue[9], OwnWeight, OtherWeight, ThreatBonus, ThreatPenalty).\n";

[[noreturn]] void Fail(const std::string& what, const char* value) {
    std::fprintf(stderr, "gridmoor-tune: %s: '%s'\n%s", what.c_str(), value ? value : "", Usage);
    std::exit(2);
}

[[noreturn]] void FailFile(const std::string& fileName, const std::string& why) {
    std::fprintf(stderr, "gridmoor-tune: %s: %s\n", fileName.c_str(), why.c_str());
    std::exit(1);
}

template <typename T>
T ParseNumber(const char* flag, const char* text, T low, T high) {
    if (text == nullptr) Fail("missing value for", flag);
    const std::optional<T> value = ParseInteger<T>(text, low, high);
    if (!value) {
        std::fprintf(stderr, "gridmoor-tune: bad value for %s: '%s' (%s..%s)\n%s", flag, text,
                     std::to_string(low).c_str(), std::to_string(high).c_str(), Usage);
        std::exit(2);
    }
    return *value;
}

constexpr uint64_t LargestParameterFile = 1 << 20;
constexpr uint64_t LargestDataFile = uint64_t{1} << 30;

std::string ReadText(const std::string& fileName, uint64_t largest) {
    std::string text;
    int error = 0;
    const TReadResult read = ReadFileText(fileName, text, error, largest);
    if (read != TReadResult::Read) FailFile(fileName, ReadFailureText(read, error, largest));
    return text;
}

TSearchParameters ReadTable(const std::string& fileName) {
    TSearchParameters parameters;
    std::string error;
    if (!ReadParameters(ReadText(fileName, LargestParameterFile), parameters, error))
        FailFile(fileName, error);
    return parameters;
}

void WriteText(const std::string& fileName, const std::string& text) {
    if (const int error = ReplaceFileText(fileName, text)) FailFile(fileName, std::strerror(error));
}

struct TOptions {
    std::string Mode;
    TTuneGameOptions Games;
    long GameCount = 100;
    int32_t Threads = 1;
    std::string Out;
    std::string Data;
    TSearchParameters Parameters;
    TTexelOptions Fit;
};

int32_t WeightNamed(std::string_view name) {
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        if (name == TexelWeightName(i)) return i;
    return -1;
}

TOptions ParseArguments(int argc, char** argv) {
    TOptions options;
    if (argc < 2) Fail("missing mode (play, fit or table)", "");
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") {
        std::fputs(Usage, stdout);
        std::exit(0);
    }
    if (first == "--version") {
        std::fputs(VersionText("gridmoor-tune").c_str(), stdout);
        std::exit(0);
    }
    if (first != "play" && first != "fit" && first != "table")
        Fail("a mode is play, fit or table, not", argv[1]);
    options.Mode = first;
    const bool play = first == "play";
    for (int i = 2; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (flag == "--help" || flag == "-h") {
            std::fputs(Usage, stdout);
            std::exit(0);
        }
        if (value == nullptr) Fail("missing value for", argv[i]);
        TTuneGameOptions& g = options.Games;
        if (flag == "--parameters")
            options.Parameters = ReadTable(value);
        else if (flag == "--out" && options.Mode != "table")
            options.Out = value;
        else if (flag == "--data" && options.Mode == "fit")
            options.Data = value;
        else if (flag == "--fix" && options.Mode == "fit") {
            const int32_t weight = WeightNamed(value);
            if (weight < 0) Fail("no weight of the fit is named", value);
            options.Fit.Fixed[weight] = true;
        } else if (play && flag == "--rows")
            g.Rows = ParseNumber<int32_t>(argv[i], value, SearchMinRows, SearchMaxRows);
        else if (play && flag == "--cols")
            g.Cols = ParseNumber<int32_t>(argv[i], value, SearchMinCols, SearchMaxCols);
        else if (play && flag == "--connect")
            g.Connect = ParseNumber<int32_t>(argv[i], value, SearchMinConnect, SearchMaxConnect);
        else if (play && flag == "--games")
            options.GameCount = ParseNumber<long>(argv[i], value, 1, 10000000);
        else if (play && flag == "--nodes")
            g.Nodes = ParseNumber<int64_t>(argv[i], value, 1, INT64_MAX);
        else if (play && flag == "--opening-stones")
            g.OpeningStones = ParseNumber<int32_t>(argv[i], value, 0, 32);
        else if (play && flag == "--skip-last")
            g.SkipLast = ParseNumber<int32_t>(argv[i], value, 0, SearchMaxMoves);
        else if (play && flag == "--seed")
            g.Seed = ParseNumber<unsigned>(argv[i], value, 0, UINT32_MAX);
        else if (play && flag == "--threads")
            options.Threads = ParseNumber<int32_t>(argv[i], value, 1, 256);
        else
            Fail("unknown option for " + options.Mode, argv[i]);
    }
    if (play && options.Out.empty()) Fail("play needs", "--out FILE");
    if (options.Mode == "fit" && options.Data.empty()) Fail("fit needs", "--data FILE");
    return options;
}

// The games on threads of their own, each game on the thread of its number; the
// positions in the order of the games, so any thread count writes the same file.
int RunPlay(const TOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::vector<TTunePosition>> perGame(static_cast<size_t>(options.GameCount));
    std::vector<TTuneGame> games(perGame.size());
    const int32_t threads =
        static_cast<int32_t>(std::min<long>(options.Threads, options.GameCount));
    auto work = [&](int32_t thread) {
        TSearcher searcher(options.Games.Seed);
        searcher.SetParameters(options.Parameters);
        const auto board = std::make_unique<TSearchBoard>(options.Games.Seed);
        for (long game = thread; game < options.GameCount; game += threads)
            games[game] = PlayTuneGame(searcher, *board, options.Games,
                                       static_cast<uint64_t>(game + 1), perGame[game]);
    };
    std::vector<std::thread> workers;
    for (int32_t t = 1; t < threads; ++t) workers.emplace_back(work, t);
    work(0);
    for (std::thread& worker : workers) worker.join();

    const TTuneGameOptions& g = options.Games;
    std::string text = "# gridmoor-tune play: " + std::to_string(g.Rows) + "x" +
                       std::to_string(g.Cols) + " lines of " + std::to_string(g.Connect) + ", " +
                       std::to_string(options.GameCount) + " games, " + std::to_string(g.Nodes) +
                       " nodes a move, " + std::to_string(g.OpeningStones) +
                       " opening stones, seed " + std::to_string(g.Seed) + "\n";
    long positions = 0;
    long wins[2] = {0, 0};
    long moves = 0;
    for (size_t i = 0; i < perGame.size(); ++i) {
        for (const TTunePosition& position : perGame[i]) text += TuneLine(position);
        positions += static_cast<long>(perGame[i].size());
        if (games[i].Winner >= 0) ++wins[games[i].Winner];
        moves += games[i].Moves;
    }
    WriteText(options.Out, text);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "games %ld: first mover %ld, second %ld, draws %ld; moves %ld; positions %ld; "
        "seconds %.1f\n",
        options.GameCount, wins[0], wins[1], options.GameCount - wins[0] - wins[1], moves,
        positions, seconds);
    return 0;
}

int RunFit(const TOptions& options) {
    std::vector<TTunePosition> positions;
    std::string error;
    if (!ReadTuneData(ReadText(options.Data, LargestDataFile), positions, error))
        FailFile(options.Data, error);
    if (positions.empty()) FailFile(options.Data, "no positions");
    std::vector<TTexelSample> samples;
    samples.reserve(positions.size());
    const auto board = std::make_unique<TSearchBoard>(1);
    for (const TTunePosition& position : positions) {
        ReplayPosition(position, *board);
        samples.push_back({FeaturesOf(*board), position.Result});
    }
    const auto start = std::chrono::steady_clock::now();
    const TTexelFit fit = FitWeights(samples, options.Parameters, options.Fit);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr,
                 "positions %zu, K %.6g, error before %.6f, after %.6f, rounds %d, seconds %.1f\n",
                 samples.size(), fit.K, fit.ErrorBefore, fit.ErrorAfter, fit.Rounds, seconds);
    TSearchParameters before = options.Parameters;
    TSearchParameters after = fit.Parameters;
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        std::fprintf(stderr, "  %-16s %7d -> %7d\n", TexelWeightName(i).c_str(),
                     TexelWeight(before, i), TexelWeight(after, i));
    const std::string table = ParametersText(fit.Parameters);
    if (options.Out.empty())
        std::fputs(table.c_str(), stdout);
    else
        WriteText(options.Out, table);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const TOptions options = ParseArguments(argc, argv);
    if (options.Mode == "play") return RunPlay(options);
    if (options.Mode == "fit") return RunFit(options);
    std::fputs(ParametersText(options.Parameters).c_str(), stdout);
    return 0;
}
