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

#include "game/GameState.h"
#include "game/Settings.h"
#include "options/OptionReader.h"
#include "records/RecordText.h"
#include "records/RecordWords.h"
#include "records/Replay.h"
#include "settings/FileText.h"
#include "tools/SelfPlay.h"

namespace {

using namespace gridmoor;

struct Options {
    TSettings Settings{32, 32, 6, {ptCOM2, ptCOM2}, htNone, btCross};
    unsigned Seed = 1;
    long Games = 1;
    bool PrintMoves = false;
    std::string RecordsFolder;  // empty: no records written
    bool Strong[2] = {false, false};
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

// A seat's level; the strong level's seat keeps COM2 in the settings.
int32_t ParseLevel(const char* text, bool& strong) {
    if (text == nullptr) Fail("missing value for", "--p0/--p1");
    strong = std::string_view(text) == "strong";
    if (std::string_view(text) == "COM1") return ptCOM1;
    if (std::string_view(text) == "COM2" || strong) return ptCOM2;
    Fail("a computer level is COM1, COM2 or strong, not", text);
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    TSettings& s = options.Settings;
    TOptionReader reader;
    reader.Integer("--rows", s.SizeY, MinSizeY, MaxSizeY);
    reader.Integer("--cols", s.SizeX, MinSizeX, MaxSizeX);
    reader.Integer("--connect", s.ConnectLength, MinConnectLength, MaxConnectLength);
    reader.Integer("--begin", s.BeginTile, MinBeginTile, MaxBeginTile);
    reader.Value("--p0",
                 [&](const char* v) { s.PlayerType[0] = ParseLevel(v, options.Strong[0]); });
    reader.Value("--p1",
                 [&](const char* v) { s.PlayerType[1] = ParseLevel(v, options.Strong[1]); });
    reader.Integer<int64_t>("--strong-nodes", options.StrongNodes, 1, INT64_MAX);
    reader.Integer<unsigned>("--seed", options.Seed, 0, UINT32_MAX);
    reader.Integer("--games", options.Games, 1L, 100000000L);
    reader.Flag("--moves", options.PrintMoves);
    reader.Value("--records", [&](const char* folder) {
        if (*folder == '\0') throw MissingValue("--records");
        options.RecordsFolder = folder;
    });
    ExitUnlessRun(reader.Read(argc, argv), "gridmoor-selfplay", Usage);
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
    TStrongSeats strong;
    strong.Limits.MaxNodes = options.StrongNodes;
    for (int32_t seat = 0; seat < 2; ++seat) {
        if (!options.Strong[seat]) continue;
        searchers[seat] = std::make_unique<TSearcher>(options.Seed + static_cast<uint64_t>(seat));
        strong.Seat[seat] = searchers[seat].get();
    }

    long long totalMoves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long game = 1; game <= options.Games; ++game) {
        const SelfPlayResult result = PlaySelfPlayGame(strong);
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
