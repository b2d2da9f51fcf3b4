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
#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {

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

int64_t ParseNumber(std::string_view flag, const char* text, int64_t low, int64_t high) {
    if (text == nullptr) throw EMatchOptionError("missing value for " + std::string(flag));
    if (const std::optional<int64_t> value = ParseInteger(text, low, high)) return *value;
    throw EMatchOptionError("bad value for " + std::string(flag) + ": '" + text + "' (" +
                            std::to_string(low) + ".." + std::to_string(high) + ")");
}

void CheckOptions(const TMatchOptions& options) {
    for (int e = 0; e < 2; ++e) {
        if (options.Engine[e].empty()) {
            throw EMatchOptionError("--engine" + std::to_string(e + 1) + " is missing");
        }
    }
    if (options.Psq && options.ConnectLength != 5) {
        throw EMatchOptionError("--psq needs lines of five");
    }
    if (!options.SgfFile.empty() &&
        (options.ConnectLength != 5 || options.SizeX > 26 || options.SizeY > 26)) {
        throw EMatchOptionError("--sgf needs lines of five on a board of at most 26 x 26");
    }
}

int32_t Cores() {
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    return cores < 1 ? 1 : static_cast<int32_t>(cores);
}

// "K/N", 1 <= K <= N.
void ParseShard(const char* text, TMatchOptions& options) {
    const std::string value = text;
    const size_t slash = value.find('/');
    if (slash != std::string::npos) {
        options.ShardIndex = static_cast<int32_t>(
            ParseNumber("--shard", value.substr(0, slash).c_str(), 1, 1000000));
        options.ShardCount = static_cast<int32_t>(
            ParseNumber("--shard", value.substr(slash + 1).c_str(), 1, 1000000));
        if (options.ShardIndex <= options.ShardCount) return;
    }
    throw EMatchOptionError("bad value for --shard: '" + value + "' (K/N, 1 <= K <= N)");
}

}  // namespace

int64_t TurnMsOf(const TMatchOptions& options, int32_t engine) {
    return options.EngineTurnMs[engine] > 0 ? options.EngineTurnMs[engine] : options.TurnMs;
}

TSprtBounds ParseSprtBounds(const std::string& text) {
    std::vector<double> values;
    for (size_t at = 0; at <= text.size();) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string part = text.substr(at, comma - at);
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        if (part.empty() || *end != '\0' || !std::isfinite(value)) {
            values.clear();
            break;
        }
        values.push_back(value);
        at = comma + 1;
    }
    TSprtBounds bounds;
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
    throw EMatchOptionError("bad value for --sprt: '" + text +
                            "' (elo0,elo1[,alpha,beta], elo0 < elo1, 0 < alpha, beta < 1)");
}

std::string CommandText(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text.append(text.empty() ? "" : " ").append(word);
    return text;
}

std::vector<std::string> SplitCommand(const std::string& text) {
    std::vector<std::string> words;
    for (auto [word, rest] = SplitWord(text); !word.empty(); std::tie(word, rest) = SplitWord(rest))
        words.emplace_back(word);
    return words;
}

std::vector<std::string> EngineArguments(const std::vector<std::string>& words, uint32_t seed) {
    std::vector<std::string> result = words;
    for (std::string& word : result) {
        for (size_t at; (at = word.find("{seed}")) != std::string::npos;) {
            word.replace(at, 6, std::to_string(seed));
        }
    }
    return result;
}

TMatchOptions ParseMatchOptions(int argc, const char* const* argv) {
    TMatchOptions options;
    options.Concurrency = Cores();
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (flag == "--psq") {
            options.Psq = true;
            continue;
        }
        if (value == nullptr) throw EMatchOptionError("missing value for " + std::string(flag));
        ++i;
        if (flag == "--engine1" || flag == "--engine2") {
            options.Engine[flag == "--engine2"] = SplitCommand(value);
        } else if (flag == "--games") {
            options.Games = static_cast<int32_t>(ParseNumber(flag, value, 1, 1000000));
        } else if (flag == "--cols") {
            options.SizeX = static_cast<int32_t>(ParseNumber(flag, value, MinSizeX, MaxSizeX));
        } else if (flag == "--rows") {
            options.SizeY = static_cast<int32_t>(ParseNumber(flag, value, MinSizeY, MaxSizeY));
        } else if (flag == "--size") {
            options.SizeY = static_cast<int32_t>(ParseNumber(flag, value, MinSizeY, MaxSizeY));
            options.SizeX = options.SizeY;
        } else if (flag == "--connect") {
            options.ConnectLength =
                static_cast<int32_t>(ParseNumber(flag, value, MinConnectLength, MaxConnectLength));
        } else if (flag == "--turn-ms") {
            options.TurnMs = ParseNumber(flag, value, 1, 86400000);
        } else if (flag == "--game-ms") {
            options.GameMs = ParseNumber(flag, value, 1, 86400000);
        } else if (flag == "--opening-stones") {
            options.OpeningStones = static_cast<int32_t>(ParseNumber(flag, value, 0, 32));
        } else if (flag == "--openings") {
            options.OpeningFiles.emplace_back(value);
        } else if (flag == "--seed") {
            options.Seed = static_cast<uint64_t>(ParseNumber(flag, value, 0, INT64_MAX));
        } else if (flag == "--concurrency") {
            options.Concurrency = static_cast<int32_t>(ParseNumber(flag, value, 1, 256));
        } else if (flag == "--sprt") {
            options.Sprt = ParseSprtBounds(value);
        } else if (flag == "--tolerance-ms") {
            options.ToleranceMs = ParseNumber(flag, value, 0, 86400000);
        } else if (flag == "--turn-ms1" || flag == "--turn-ms2") {
            options.EngineTurnMs[flag == "--turn-ms2"] = ParseNumber(flag, value, 1, 86400000);
        } else if (flag == "--info1" || flag == "--info2") {
            if (SplitCommand(value).size() < 2 || std::strpbrk(value, "\t\r\n") != nullptr) {
                throw EMatchOptionError("bad value for " + std::string(flag) + ": '" + value +
                                        "' (KEY VALUE)");
            }
            options.EngineInfo[flag == "--info2"].emplace_back(value);
        } else if (flag == "--log") {
            options.LogFolder = value;
        } else if (flag == "--shard") {
            ParseShard(value, options);
        } else if (flag == "--results") {
            options.ResultsFile = value;
        } else if (flag == "--resume") {
            options.ResumeFile = value;
        } else if (flag == "--records") {
            options.RecordFolder = value;
        } else if (flag == "--sgf") {
            options.SgfFile = value;
        } else {
            throw EMatchOptionError("unknown option " + std::string(flag));
        }
    }
    CheckOptions(options);
    if (options.ResultsFile.empty()) options.ResultsFile = options.ResumeFile;
    return options;
}

}  // namespace gridmoor
