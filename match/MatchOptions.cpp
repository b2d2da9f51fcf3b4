#include "match/MatchOptions.h"

#include <unistd.h>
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

}  // namespace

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
        } else if (flag == "--records") {
            options.RecordFolder = value;
        } else if (flag == "--sgf") {
            options.SgfFile = value;
        } else {
            throw EMatchOptionError("unknown option " + std::string(flag));
        }
    }
    CheckOptions(options);
    return options;
}

}  // namespace gridmoor
