// gridmoor-selfplay: plays seeded games between computer levels, without a window,
// and prints one line per game with the hash of its moves; with --records it
// also writes each game as a record.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/FileReplace.h"
#include "game/GameState.h"
#include "game/Settings.h"
#include "levels/Level.h"
#include "records/RecordText.h"
#include "records/RecordWords.h"
#include "records/Replay.h"
#include "text/Integer.h"
#include "tools/SelfPlay.h"
#include "version/ProgramVersion.h"

namespace {

using namespace gridmoor;

struct Options {
    TSettings Settings{32, 32, 6, {ptCOM2, ptCOM2}, htNone, btCross};
    unsigned Seed = 1;
    long Games = 1;
    bool PrintMoves = false;
    std::string RecordsFolder;  // empty: no records written
    TLevel Level[2] = {TLevel::COM2, TLevel::COM2};
    int64_t StrongNodes = 20000;  // the strong level's limit a move: games repeat
};

const char* const Usage =
    "usage: gridmoor-selfplay [--rows N] [--cols N] [--connect N] [--begin 0|1]\n"
    "                         [--p0 COM1|COM2|strong] [--p1 COM1|COM2|strong] [--seed N]\n"
    "                         [--games N] [--moves] [--records DIR] [--strong-nodes N]\n"
    "                         [--help] [--version]\n"
    "The strong level searches N positions a move (20000), the same game for the same seed.\n";

[[noreturn]] void Fail(const char* what, const char* value) {
    std::fprintf(stderr, "gridmoor-selfplay: %s: '%s'\n%s", what, value ? value : "", Usage);
    std::exit(2);
}

template <typename T>
T ParseNumber(const char* flag, const char* text, T low, T high) {
    if (text == nullptr) Fail("missing value for", flag);
    const std::optional<T> value = ParseInteger<T>(text, low, high);
    if (!value) {
        std::fprintf(stderr, "gridmoor-selfplay: bad value for %s: '%s' (%s..%s)\n%s", flag, text,
                     std::to_string(low).c_str(), std::to_string(high).c_str(), Usage);
        std::exit(2);
    }
    return *value;
}

// A seat's level, and its player type in the settings.
void SetSeatLevel(Options& options, int32_t seat, const char* text) {
    if (text == nullptr) Fail("missing value for", "--p0/--p1");
    const std::optional<TLevel> level = ParseLevel(text);
    if (!level) Fail("a computer level is COM1, COM2 or strong, not", text);
    options.Level[seat] = *level;
    options.Settings.PlayerType[seat] = PlayerTypeOf(*level);
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (flag == "--moves") {
            options.PrintMoves = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            std::fputs(Usage, stdout);
            std::exit(0);
        }
        if (flag == "--version") {
            std::fputs(VersionText("gridmoor-selfplay").c_str(), stdout);
            std::exit(0);
        }
        if (flag == "--records") {
            if (value == nullptr || *value == '\0') Fail("missing folder for", "--records");
            options.RecordsFolder = value;
            ++i;
            continue;
        }
        TSettings& s = options.Settings;
        if (flag == "--rows")
            s.SizeY = ParseNumber<int32_t>(argv[i], value, MinSizeY, MaxSizeY);
        else if (flag == "--cols")
            s.SizeX = ParseNumber<int32_t>(argv[i], value, MinSizeX, MaxSizeX);
        else if (flag == "--connect")
            s.ConnectLength =
                ParseNumber<int32_t>(argv[i], value, MinConnectLength, MaxConnectLength);
        else if (flag == "--begin")
            s.BeginTile = ParseNumber<int32_t>(argv[i], value, MinBeginTile, MaxBeginTile);
        else if (flag == "--p0")
            SetSeatLevel(options, 0, value);
        else if (flag == "--p1")
            SetSeatLevel(options, 1, value);
        else if (flag == "--strong-nodes")
            options.StrongNodes = ParseNumber<int64_t>(argv[i], value, 1, INT64_MAX);
        else if (flag == "--seed")
            options.Seed = ParseNumber<unsigned>(argv[i], value, 0, UINT32_MAX);
        else if (flag == "--games")
            options.Games = ParseNumber<long>(argv[i], value, 1, 100000000);
        else
            Fail("unknown option", argv[i]);
        ++i;
    }
    return options;
}

// In the words of the records: "cross wins", "circle wins", "draw".
std::string_view OutcomeText(const SelfPlayResult& result) {
    if (result.Outcome == goDrawn) return ResultWord(TRecordResult::Draw);
    return ResultWord(result.Winner == tileCross ? TRecordResult::CrossWins
                                                 : TRecordResult::CircleWins);
}

void PrintMoves() {
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        std::printf("%d,%d\n", Game.Moves[i].Row, Game.Moves[i].Col);
    }
}

// The folder for the records, made when it is missing.
void MakeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "gridmoor-selfplay: %s: %s\n", folder.c_str(),
                     error.message().c_str());
        std::exit(1);
    }
}

// Writes the game just played as FOLDER/game-NNNN.gridmoor. Reads Game only,
// so the games that follow are the same with or without records.
void WriteRecord(const std::string& folder, long game) {
    char name[48];
    std::snprintf(name, sizeof name, "game-%04ld.gridmoor", game);
    const std::string fileName = folder + "/" + name;
    if (const int error = ReplaceFileText(fileName, WriteRecordText(RecordOfGame()))) {
        std::fprintf(stderr, "gridmoor-selfplay: %s: %s\n", fileName.c_str(), std::strerror(error));
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    ApplySettings(options.Settings);
    std::srand(options.Seed);
    if (!options.RecordsFolder.empty()) MakeFolder(options.RecordsFolder);

    // One searcher for each strong seat, seeded from the game's seed.
    std::unique_ptr<TSearcher> searchers[2];
    TLevelPlayer players[2];
    for (int32_t seat = 0; seat < 2; ++seat) {
        players[seat].Level = options.Level[seat];
        if (options.Level[seat] != TLevel::Strong) continue;
        searchers[seat] = std::make_unique<TSearcher>(options.Seed + static_cast<uint64_t>(seat));
        players[seat].Searcher = searchers[seat].get();
        players[seat].Limits.MaxNodes = options.StrongNodes;
    }

    long long totalMoves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long game = 1; game <= options.Games; ++game) {
        const SelfPlayResult result = PlaySelfPlayGame(players);
        if (options.PrintMoves) PrintMoves();
        if (!options.RecordsFolder.empty()) WriteRecord(options.RecordsFolder, game);
        const std::string_view outcome = OutcomeText(result);
        std::printf("game %ld: %.*s, %d moves, hash %016" PRIx64 "\n", game,
                    static_cast<int>(outcome.size()), outcome.data(), result.Moves, result.Hash);
        totalMoves += result.Moves;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("games %ld, moves %lld, seconds %.3f, moves/s %.1f\n", options.Games, totalMoves,
                seconds, seconds > 0 ? static_cast<double>(totalMoves) / seconds : 0.0);
    return 0;
}
