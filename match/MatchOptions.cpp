/*
 * Turns a command line into a filled TMatchOptions and supplies the helpers that split, join and
 * seed engine commands. Handlers registered on a TOptionReader store the values in the struct;
 * once the reader is done, the rules that span several options are checked. The program's own
 * start and the reading of a results file's head share this path and differ in two ways: whether
 * help and version are answered, and whether a refusal comes back as an outcome or as an
 * EMatchOptionError.
 */
#include "match/MatchOptions.h"

#include <unistd.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <tuple>

#include "game/Settings.h"
#include "options/OptionReader.h"
#include "text/Words.h"

namespace gridmoor {

// The defaults in brackets are typed by hand from the initialisers in TMatchOptions, and the
// ranges from AddMatchOptions, so a change there needs one here too.
const char* const MatchUsage =
    "usage: gridmoor-match --engine1 'CMD ARGS' --engine2 'CMD ARGS' [options]\n"
    "  --games N          games to play (2)\n"
    "  --cols N --rows N  board size (20 x 20); --size N for both\n"
    "  --connect N        winning line length, 4..8 (5)\n"
    "  --turn-ms N        time for each reply in milliseconds (5000)\n"
    "  --game-ms N        time for all of one engine's moves in a game (180000)\n"
    "  --opening-stones N stones of each random opening, 0..32 (3)\n"
    "  --openings FILE    take the openings from records or opening lists, in turn\n"
    "                     (repeatable)\n"
    "  --seed N           match seed (1)\n"
    "  --concurrency N    games played at once (the number of cores)\n"
    "  --records DIR      folder for the game records (match-records)\n"
    "  --psq              also write each game as PSQ (lines of five only)\n"
    "  --sgf FILE         also append each game to FILE as SGF (lines of five, up to\n"
    "                     26 x 26)\n"
    "  --sprt E0,E1[,A,B] stop when the test of Elo E1 against E0 over game pairs\n"
    "                     decides, at error rates A and B (0.05 each)\n"
    "  --tolerance-ms N   a reply this late after --turn-ms still counts, as late (100)\n"
    "  --turn-ms1 N, --turn-ms2 N   one engine's own time for each reply\n"
    "  --info1 'KEY VALUE', --info2 ...   send INFO KEY VALUE to that engine before\n"
    "                     each game (repeatable)\n"
    "  --log DIR          write each game's conversation and the engines' standard\n"
    "                     error to DIR\n"
    "  --shard K/N        play only the pairs p with (p - 1) mod N = K - 1\n"
    "  --results FILE     write the games as TSV for --merge, as they finish\n"
    "  --resume FILE      go on with the match whose results FILE holds (the same\n"
    "                     command line): play the games missing, write them all\n"
    "gridmoor-match --merge FILE...  prints the table of results files together.\n"
    "In an engine command, {seed} is replaced by a seed drawn for each process.\n";

namespace {

// Holds the rules no single handler can decide, because a later flag may still change the other
// value: --psq may stand before or after --connect. It reports by throwing, and ReadOptions turns
// an EOptionError into a Refused outcome.
void CheckOptions(const TMatchOptions& options) {
    for (int e = 0; e < 2; ++e) {
        // A command without any word leaves the same empty list as a flag never given. Later code
        // takes the first word as the program's name, so the list must not be empty.
        if (options.Engine[e].empty()) {
            throw Missing(e == 0 ? "--engine1 'CMD ARGS'" : "--engine2 'CMD ARGS'");
        }
    }
    if (options.Psq && options.ConnectLength != 5) {
        throw EOptionError("--psq needs lines of five");
    }
    if (!options.SgfFile.empty() &&
        (options.ConnectLength != 5 || options.SizeX > 26 || options.SizeY > 26)) {
        throw EOptionError("--sgf needs lines of five on a board of at most 26 x 26");
    }
}

// sysconf gives -1 when it cannot tell the number, which becomes 1 here so that at least one game
// can run.
int32_t Cores() {
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    return cores < 1 ? 1 : static_cast<int32_t>(cores);
}

// "K/N", 1 <= K <= N.
void ParseShard(const char* text, TMatchOptions& options) {
    const std::string value = text;
    const size_t slash = value.find('/');
    // "3/8" gives index 3 and count 8: pairs 3, 11, 19 and so on, since (p - 1) mod 8 is then 2.
    // Text without a slash falls through to the same error as K above N.
    if (slash != std::string::npos) {
        options.ShardIndex = IntegerValue("--shard", value.substr(0, slash), 1, 1000000);
        options.ShardCount = IntegerValue("--shard", value.substr(slash + 1), 1, 1000000);
        // A remainder mod N is at most N - 1, so a K above N would select no pair at all.
        if (options.ShardIndex <= options.ShardCount) return;
    }
    throw BadValue("--shard", value, "K/N, 1 <= K <= N");
}

// "KEY VALUE" for the engine's INFO, on one line.
void AddInfo(std::string_view flag, const char* text, std::vector<std::string>& info) {
    // A key alone is refused, as is a line break, which would split the INFO line sent to the
    // engine. The text is then kept as typed, not rejoined from its words.
    if (SplitCommand(text).size() < 2 || std::strpbrk(text, "\t\r\n") != nullptr)
        throw BadValue(flag, text, "KEY VALUE");
    info.emplace_back(text);
}

// Each option's handler on the reader, its value kept in `o`.
void AddMatchOptions(TOptionReader& reader, TMatchOptions& o) {
    // The handlers hold `o` by reference, so the options must outlive the reader's Read call.
    reader.Value("--engine1", [&o](const char* text) { o.Engine[0] = SplitCommand(text); });
    reader.Value("--engine2", [&o](const char* text) { o.Engine[1] = SplitCommand(text); });
    reader.Integer("--games", o.Games, 1, 1000000);
    reader.Integer("--cols", o.SizeX, MinSizeX, MaxSizeX);
    reader.Integer("--rows", o.SizeY, MinSizeY, MaxSizeY);
    reader.Value("--size", [&o](const char* text) {
        o.SizeX = o.SizeY = IntegerValue("--size", text, MinSizeY, MaxSizeY);
    });
    reader.Integer("--connect", o.ConnectLength, MinConnectLength, MaxConnectLength);
    reader.Integer<int64_t>("--turn-ms", o.TurnMs, 1, 86400000);
    reader.Integer<int64_t>("--game-ms", o.GameMs, 1, 86400000);
    reader.Integer("--opening-stones", o.OpeningStones, 0, 32);
    reader.Value("--openings", [&o](const char* file) { o.OpeningFiles.emplace_back(file); });
    reader.Value("--seed", [&o](const char* text) {
        // Read as a signed 64-bit number, so seeds run from 0 to 2^63 - 1 although the field is
        // unsigned.
        o.Seed = static_cast<uint64_t>(IntegerValue<int64_t>("--seed", text, 0, INT64_MAX));
    });
    reader.Integer("--concurrency", o.Concurrency, 1, 256);
    reader.Value("--sprt", [&o](const char* text) { o.Sprt = ParseSprtBounds(text); });
    reader.Integer<int64_t>("--tolerance-ms", o.ToleranceMs, 0, 86400000);
    // The lower bound of 1 keeps 0 free as the mark for "not given" that TurnMsOf tests.
    reader.Integer<int64_t>("--turn-ms1", o.EngineTurnMs[0], 1, 86400000);
    reader.Integer<int64_t>("--turn-ms2", o.EngineTurnMs[1], 1, 86400000);
    reader.Value("--info1", [&o](const char* text) { AddInfo("--info1", text, o.EngineInfo[0]); });
    reader.Value("--info2", [&o](const char* text) { AddInfo("--info2", text, o.EngineInfo[1]); });
    reader.Text("--log", o.LogFolder);
    reader.Value("--shard", [&o](const char* text) { ParseShard(text, o); });
    reader.Text("--results", o.ResultsFile);
    reader.Text("--resume", o.ResumeFile);
    reader.Text("--records", o.RecordFolder);
    reader.Text("--sgf", o.SgfFile);
    reader.Flag("--psq", o.Psq);
}

// The options after the reader's, checked together; the concurrency defaults to the cores.
TOptionOutcome ReadOptions(int argc, const char* const* argv, TMatchOptions& options,
                           bool answers) {
    // Starts from the defaults, since the repeatable options append and would otherwise add to
    // lists left from an earlier read.
    options = TMatchOptions{};
    options.Concurrency = Cores();
    TOptionReader reader;
    reader.AnswersHelp = reader.AnswersVersion = answers;
    AddMatchOptions(reader, options);
    const TOptionOutcome outcome = reader.Read(argc, argv);
    // Help, version and refusals return before the cross-checks, so asking for help does not
    // demand two engines.
    if (outcome.Action != TOptionAction::Run) return outcome;
    try {
        CheckOptions(options);
    } catch (const EOptionError& error) {
        return {TOptionAction::Refused, error.what()};
    }
    // With --resume alone, the results are written to the file the run resumes from.
    if (options.ResultsFile.empty()) options.ResultsFile = options.ResumeFile;
    return outcome;
}

}  // namespace

// `engine` must be 0 or 1. With --turn-ms 5000 and --turn-ms2 2000, engine 0 gets 5000 and engine
// 1 gets 2000.
int64_t TurnMsOf(const TMatchOptions& options, int32_t engine) {
    return options.EngineTurnMs[engine] > 0 ? options.EngineTurnMs[engine] : options.TurnMs;
}

TSprtBounds ParseSprtBounds(const std::string& text) {
    std::vector<double> values;
    // The `<=` lets a trailing comma yield one last empty part: "0,5," has length 4, the third
    // round starts at 4 and the text is refused. For "0,5" the position ends at 4, past the length
    // 3, and the loop stops with two values.
    for (size_t at = 0; at <= text.size();) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string part = text.substr(at, comma - at);
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        // strtod also accepts "inf" and "nan", hence the finite test; a character left after the
        // number refuses the part. Clearing the list makes the count test below fail, so all bad
        // input meets the one throw at the end.
        if (part.empty() || *end != '\0' || !std::isfinite(value)) {
            values.clear();
            break;
        }
        values.push_back(value);
        at = comma + 1;
    }
    TSprtBounds bounds;
    // With two values the error rates keep the defaults of TSprtBounds; three values are refused,
    // as one rate alone is ambiguous.
    if (values.size() == 2 || values.size() == 4) {
        bounds.Elo0 = values[0];
        bounds.Elo1 = values[1];
        if (values.size() == 4) {
            bounds.Alpha = values[2];
            bounds.Beta = values[3];
        }
        auto rate = [](double p) { return p > 0.0 && p < 1.0; };
        if (bounds.Elo0 < bounds.Elo1 && rate(bounds.Alpha) && rate(bounds.Beta)) return bounds;
    }
    throw BadValue("--sprt", text, "elo0,elo1[,alpha,beta], elo0 < elo1, 0 < alpha, beta < 1");
}

std::string CommandText(const std::vector<std::string>& words) {
    std::string text;
    // Words from SplitCommand hold no blanks, so joining them loses only the original spacing.
    for (const std::string& word : words) text.append(text.empty() ? "" : " ").append(word);
    return text;
}

std::vector<std::string> SplitCommand(const std::string& text) {
    std::vector<std::string> words;
    // Each round splits the next word off what the last one left, and an empty word marks the end.
    // The words are copied into strings of their own.
    for (auto [word, rest] = SplitWord(text); !word.empty(); std::tie(word, rest) = SplitWord(rest))
        words.emplace_back(word);
    return words;
}

std::vector<std::string> EngineArguments(const std::vector<std::string>& words, uint32_t seed) {
    // Works on a copy, so the caller's words keep their "{seed}" for the next process.
    std::vector<std::string> result = words;
    for (std::string& word : result) {
        // Replaces every occurrence, also inside a word: "--seed={seed}" with 42 becomes
        // "--seed=42". The search can restart from the front because digits never bring in a new
        // brace, so each round leaves fewer.
        for (size_t at; (at = word.find("{seed}")) != std::string::npos;) {
            word.replace(at, 6, std::to_string(seed));
        }
    }
    return result;
}

TOptionOutcome ReadMatchOptions(int argc, const char* const* argv, TMatchOptions& options) {
    return ReadOptions(argc, argv, options, true);
}

TMatchOptions ParseMatchOptions(int argc, const char* const* argv) {
    TMatchOptions options;
    const TOptionOutcome outcome = ReadOptions(argc, argv, options, false);
    // The outcome is gone after this function, so a refusal has to leave as an exception carrying
    // its text.
    if (outcome.Action == TOptionAction::Refused) throw EMatchOptionError(outcome.Error);
    return options;
}

}  // namespace gridmoor
