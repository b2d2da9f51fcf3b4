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
#include "options/OptionReader.h"
#include "search/SearchBoard.h"
#include "search/SearchParameters.h"
#include "search/Searcher.h"
#include "tune/Texel.h"
#include "tune/TuneData.h"
#include "tune/TuneGames.h"

namespace {

using namespace gridmoor;

constexpr const char* Program = "gridmoor-tune";
const char* const Usage =
    "usage: gridmoor-tune play --out FILE [--rows N] [--cols N] [--connect N] [--games N]\n"
    "                          [--nodes N] [--opening-stones N] [--skip-last N] [--seed N]\n"
    "                          [--per-game N] [--threads N] [--parameters FILE]\n"
    "       gridmoor-tune fit --data FILE [--parameters FILE] [--out FILE] [--fix NAME]...\n"
    "                         [--min-samples N] [--ridge N]\n"
    "       gridmoor-tune table [--parameters FILE]\n"
    "       gridmoor-tune --help | --version\n"
    "play: the strong level against itself at N nodes a move (5000), from seeded random\n"
    "openings; each quiet position of its games (no side can make a four, not in the last\n"
    "moves) as a line \"rows cols connect result score moves...\"; --per-game keeps at\n"
    "most N of a game's, evenly spread (all).\n"
    "fit: the logistic fit of the evaluation's weights to the results, from the defaults\n"
    "or the table read; the fitted table to FILE or standard output. --fix keeps a weight\n"
    "(CellOwn[0] to CellOwn[714], CellOther[0] to CellOther[714], ThreatBonus,\n"
    "ThreatPenalty, FirstMoverBonus); --min-samples keeps those fewer positions count (1); --ridge "
    "adds\n"
    "N * 1e-9 times each weight's squared distance from its start to the error (0).\n";

// Ends the process with status 1, so callers need no return after it and can treat the next line
// as the success path.
[[noreturn]] void FailFile(const std::string& fileName, const std::string& why) {
    std::fprintf(stderr, "gridmoor-tune: %s: %s\n", fileName.c_str(), why.c_str());
    std::exit(1);
}

// Size limits that ReadText hands on to ReadFileText: 1,048,576 for a parameter table and
// 1,073,741,824 for the positions.
constexpr uint64_t LargestParameterFile = 1 << 20;
constexpr uint64_t LargestDataFile = uint64_t{1} << 30;

std::string ReadText(const std::string& fileName, uint64_t largest) {
    std::string text;
    int error = 0;
    const TReadResult read = ReadFileText(fileName, text, error, largest);
    if (read != TReadResult::Read) FailFile(fileName, ReadFailureText(read, error, largest));
    return text;
}

// Runs inside the --parameters callback, while the arguments are still being read, so a file that
// cannot be read or parsed ends the program before a game or a fit starts.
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

// One record serves every mode: AddModeOptions registers the options of the chosen mode, and the
// rest keep the defaults given here. The reader is handed references to these members, so the
// record must stay in place until Read has returned.
struct TOptions {
    std::string Mode;
    TTuneGameOptions Games;
    long GameCount = 100;
    int32_t Threads = 1;
    std::string Out;
    std::string Data;
    TSearchParameters Parameters;
    TTexelOptions Fit;
    int32_t RidgeNanos = 0;  // the fit's ridge, in billionths
};

// Compares the word with each name in turn and returns its index, the one TexelWeight and
// Fit.Fixed use, or -1 when none matches. The match is exact, brackets included: "CellOwn[3]"
// gives 3.
int32_t WeightNamed(std::string_view name) {
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        if (name == TexelWeightName(i)) return i;
    return -1;
}

bool IsMode(std::string_view word) { return word == "play" || word == "fit" || word == "table"; }

// The options of the mode, their values kept in `options`.
void AddModeOptions(TOptionReader& reader, TOptions& options) {
    const bool play = options.Mode == "play";
    reader.Scope = options.Mode;
    // The lambda refers to the caller's record, not to this function's own frame, so it can still
    // run in Read after this function has returned.
    reader.Value("--parameters", [&](const char* file) { options.Parameters = ReadTable(file); });
    if (options.Mode == "table") return;
    reader.Text("--out", options.Out);
    if (!play) {
        reader.Text("--data", options.Data);
        // Each --fix sets one more flag and clears none, so repeating the option holds several
        // weights.
        reader.Value("--fix", [&](const char* name) {
            const int32_t weight = WeightNamed(name);
            if (weight < 0) throw Refused("no weight of the fit is named", name);
            options.Fit.Fixed[weight] = true;
        });
        reader.Integer("--min-samples", options.Fit.MinSamples, 1, 1 << 30);
        reader.Integer("--ridge", options.RidgeNanos, 0, 1 << 30);
        return;
    }
    TTuneGameOptions& g = options.Games;
    reader.Integer("--rows", g.Rows, SearchMinRows, SearchMaxRows);
    reader.Integer("--cols", g.Cols, SearchMinCols, SearchMaxCols);
    reader.Integer("--connect", g.Connect, SearchMinConnect, SearchMaxConnect);
    reader.Integer("--games", options.GameCount, 1L, 10000000L);
    reader.Integer<int64_t>("--nodes", g.Nodes, 1, INT64_MAX);
    reader.Integer("--opening-stones", g.OpeningStones, 0, 32);
    reader.Integer("--skip-last", g.SkipLast, 0, SearchMaxMoves);
    reader.Integer("--per-game", g.PerGame, 0, SearchMaxMoves);
    reader.Value("--seed", [&g](const char* seed) {
        g.Seed = IntegerValue<unsigned>("--seed", seed, 0, UINT32_MAX);
    });
    reader.Integer("--threads", options.Threads, 1, 256);
}

// What the mode cannot go without, or nothing.
const char* MissingOf(const TOptions& options) {
    if (options.Mode.empty()) return "mode (play, fit or table)";
    // The positions of play go to a file and nowhere else, while fit without --out prints its
    // table, so --out is required for play alone.
    if (options.Mode == "play" && options.Out.empty()) return "--out FILE";
    if (options.Mode == "fit" && options.Data.empty()) return "--data FILE";
    return nullptr;
}

// The mode comes first; before one, only --help and --version are taken.
TOptions ParseArguments(int argc, char** argv) {
    TOptions options;
    TOptionReader reader;
    // The mode is looked at before Read because it decides which options the reader is told about.
    const bool moded = argc >= 2 && IsMode(argv[1]);
    if (moded) {
        options.Mode = argv[1];
        AddModeOptions(reader, options);
    } else {
        reader.Positional(
            [](const char* word) { throw Refused("a mode is play, fit or table, not", word); });
    }
    const TOptionOutcome outcome = reader.Read(argc, argv, moded ? 2 : 1);
    const char* missing = MissingOf(options);
    // Checked after Read has filled the options, and just when there is something to run, so "play
    // --help" is answered without asking for --out.
    if (outcome.Action == TOptionAction::Run && missing != nullptr)
        ExitRefused(Program, Missing(missing).what(), Usage);
    ExitUnlessRun(outcome, Program, Usage);
    return options;
}

// The games on threads of their own, each game on the thread of its number; the
// positions in the order of the games, so any thread count writes the same file.
int RunPlay(const TOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    // Both vectors get their full size before a thread starts and are not resized later. Each game
    // writes to its own slot, so the threads need no lock.
    std::vector<std::vector<TTunePosition>> perGame(static_cast<size_t>(options.GameCount));
    std::vector<TTuneGame> games(perGame.size());
    const int32_t threads =
        static_cast<int32_t>(std::min<long>(options.Threads, options.GameCount));
    // Each worker builds its own searcher and board, so these are not shared between threads; they
    // are then reused for all the games of that worker.
    auto work = [&](int32_t thread) {
        TSearcher searcher(options.Games.Seed);
        searcher.SetParameters(options.Parameters);
        const auto board = std::make_unique<TSearchBoard>(options.Games.Seed);
        // Games are dealt out by stride: with 3 threads and 10 games, thread 0 plays 0, 3, 6 and
        // 9, thread 1 plays 1, 4 and 7, and thread 2 plays 2, 5 and 8. PlayTuneGame gets the
        // number counted from 1.
        for (long game = thread; game < options.GameCount; game += threads)
            games[game] = PlayTuneGame(searcher, *board, options.Games,
                                       static_cast<uint64_t>(game + 1), perGame[game]);
    };
    std::vector<std::thread> workers;
    // The calling thread takes share 0 itself, so one worker fewer is started; with --threads 1
    // there is none.
    for (int32_t t = 1; t < threads; ++t) workers.emplace_back(work, t);
    work(0);
    // The closure refers to locals of this function and the results are read below, so the workers
    // must have ended before either goes on.
    for (std::thread& worker : workers) worker.join();

    const TTuneGameOptions& g = options.Games;
    std::string text =
        "# gridmoor-tune play: " + std::to_string(g.Rows) + "x" + std::to_string(g.Cols) +
        " lines of " + std::to_string(g.Connect) + ", " + std::to_string(options.GameCount) +
        " games, " + std::to_string(g.Nodes) + " nodes a move, " + std::to_string(g.OpeningStones) +
        " opening stones, seed " + std::to_string(g.Seed) +
        (g.PerGame > 0 ? ", at most " + std::to_string(g.PerGame) + " a game" : "") + "\n";
    long positions = 0;
    long wins[2] = {0, 0};
    long moves = 0;
    for (size_t i = 0; i < perGame.size(); ++i) {
        for (const TTunePosition& position : perGame[i]) text += TuneLine(position);
        positions += static_cast<long>(perGame[i].size());
        // A negative Winner adds to neither count. The summary takes the draws as what is left:
        // 100 games with 48 and 41 wins leave 11.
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
    // Stops an empty set before the fit, where the mean error would come out as a meaningless 0.
    if (positions.empty()) FailFile(options.Data, "no positions");
    std::vector<TTexelSample> samples;
    samples.reserve(positions.size());
    // One board serves the positions in turn, so FeaturesOf must take what the fit needs from it
    // before the next replay changes it.
    const auto board = std::make_unique<TSearchBoard>(1);
    for (const TTunePosition& position : positions) {
        ReplayPosition(position, *board);
        samples.push_back({FeaturesOf(*board), position.Result});
    }
    // The clock starts once the samples are built, so the seconds cover the fit and not the
    // reading.
    const auto start = std::chrono::steady_clock::now();
    TTexelOptions fitOptions = options.Fit;
    fitOptions.Ridge = options.RidgeNanos * 1e-9;
    const TTexelFit fit = FitWeights(samples, options.Parameters, fitOptions);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The statistics and the changed weights go to stderr, which leaves stdout to the table alone
    // when there is no --out.
    std::fprintf(stderr,
                 "positions %zu, K %.6g, error before %.6f, after %.6f, rounds %d, seconds %.1f\n",
                 samples.size(), fit.K, fit.ErrorBefore, fit.ErrorAfter, fit.Rounds, seconds);
    // Copies, because TexelWeight takes a table it could change and returns a reference into it,
    // while options and fit are const.
    TSearchParameters before = options.Parameters;
    TSearchParameters after = fit.Parameters;
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        if (TexelWeight(before, i) != TexelWeight(after, i))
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
    // Reached for the table mode, which plays and fits nothing and prints the defaults or the
    // table that --parameters read.
    std::fputs(ParametersText(options.Parameters).c_str(), stdout);
    return 0;
}
