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
#include "files/FileText.h"
#include "game/GameState.h"
#include "game/Settings.h"
#include "levels/Level.h"
#include "options/OptionReader.h"
#include "records/RecordText.h"
#include "records/RecordWords.h"
#include "records/Replay.h"
#include "tools/SelfPlay.h"

namespace {

using namespace gridmoor;

struct Options {
    TSettings Settings{32, 32, 6, {ptCOM2, ptCOM2}, htNone, btCross};
    unsigned Seed = 1;
    long Games = 1;
    bool PrintMoves = false;
    std::string RecordsFolder;  // empty: no records written
    // Must agree with Settings.PlayerType: main() sets up the players from Level, while the
    // settings carry the player types into the game.
    TLevel Level[2] = {TLevel::COM2, TLevel::COM2};
    // Counted in positions, not in time, so a slower machine still searches as far.
    int64_t StrongNodes = 20000;  // the strong level's limit a move: games repeat
};

const char* const Usage =
    "usage: gridmoor-selfplay [--rows N] [--cols N] [--connect N] [--begin 0|1]\n"
    "                         [--p0 COM1|COM2|strong] [--p1 COM1|COM2|strong] [--seed N]\n"
    "                         [--games N] [--moves] [--records DIR] [--strong-nodes N]\n"
    "                         [--help] [--version]\n"
    "The strong level searches N positions a move (20000), the same game for the same seed.\n";

// Status 2 stands for a bad argument here; the failures to write records below exit with 1.
[[noreturn]] void Fail(const char* what, const char* value) {
    // A null value is printed as empty text, since passing null to %s is undefined.
    std::fprintf(stderr, "gridmoor-selfplay: %s: '%s'\n%s", what, value ? value : "", Usage);
    std::exit(2);
}

// A seat's level, and its player type in the settings.
void SetSeatLevel(Options& options, int32_t seat, const char* text) {
    if (text == nullptr) Fail("missing value for", "--p0/--p1");
    const std::optional<TLevel> level = ParseLevel(text);
    if (!level) Fail("a computer level is COM1, COM2 or strong, not", text);
    // Both copies of the seat's level change together, or the game would be played by one level
    // and described by another.
    options.Level[seat] = *level;
    options.Settings.PlayerType[seat] = PlayerTypeOf(*level);
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    TSettings& s = options.Settings;
    TOptionReader reader;
    reader.Integer("--rows", s.SizeY, MinSizeY, MaxSizeY);
    reader.Integer("--cols", s.SizeX, MinSizeX, MaxSizeX);
    reader.Integer("--connect", s.ConnectLength, MinConnectLength, MaxConnectLength);
    reader.Integer("--begin", s.BeginTile, MinBeginTile, MaxBeginTile);
    // The callbacks hold options by reference and run inside Read() below, so options must still
    // be alive then.
    reader.Value("--p0", [&](const char* v) { SetSeatLevel(options, 0, v); });
    reader.Value("--p1", [&](const char* v) { SetSeatLevel(options, 1, v); });
    reader.Integer<int64_t>("--strong-nodes", options.StrongNodes, 1, INT64_MAX);
    // The range is that of a 32-bit unsigned number, which std::srand() takes whole.
    reader.Integer<unsigned>("--seed", options.Seed, 0, UINT32_MAX);
    reader.Integer("--games", options.Games, 1L, 100000000L);
    reader.Flag("--moves", options.PrintMoves);
    reader.Value("--records", [&](const char* folder) {
        // An empty RecordsFolder means that no records are written, so an empty name is refused
        // here instead of quietly turning the records off.
        if (*folder == '\0') throw MissingValue("--records");
        options.RecordsFolder = folder;
    });
    ExitUnlessRun(reader.Read(argc, argv), "gridmoor-selfplay", Usage);
    return options;
}

// In the words of the records: "cross wins", "circle wins", "draw".
std::string_view OutcomeText(const SelfPlayResult& result) {
    // The draw has to be told first: its winner is tileEmpty, which the test below would report as
    // a win for circle.
    if (result.Outcome == goDrawn) return ResultWord(TRecordResult::Draw);
    return ResultWord(result.Winner == tileCross ? TRecordResult::CrossWins
                                                 : TRecordResult::CircleWins);
}

// One "row,col" line a move, counted from 0, in the order played. It reads Game, so it shows the
// last game played.
void PrintMoves() {
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        std::printf("%d,%d\n", Game.Moves[i].Row, Game.Moves[i].Col);
    }
}

// The folder for the records, made when it is missing.
void MakeFolder(const std::string& folder) {
    std::error_code error;
    // With an error_code the call reports failure without throwing. It makes missing parent
    // folders too, and a folder that is already there is no error.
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
    // The number is padded to four digits and grows beyond them: game 7 gives game-0007.gridmoor,
    // game 12345 gives game-12345.gridmoor. The largest --games value has nine digits, so a name
    // takes at most 23 characters and its end, well within the buffer.
    std::snprintf(name, sizeof name, "game-%04ld.gridmoor", game);
    const std::string fileName = folder + "/" + name;
    // Zero means written; any other value is an error number for strerror(). A failure ends the
    // whole run, so the remaining games are not played.
    if (const int error = ReplaceFileText(fileName, WriteRecordText(RecordOfGame()))) {
        std::fprintf(stderr, "gridmoor-selfplay: %s: %s\n", fileName.c_str(), std::strerror(error));
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    ApplySettings(options.Settings);
    // Seeded once for the run and not for each game: rand() carries on from one game to the next,
    // so repeating game 5 means playing games 1 to 4 first.
    std::srand(options.Seed);
    // Done before any game, so that a folder that cannot be made stops the run at once.
    if (!options.RecordsFolder.empty()) MakeFolder(options.RecordsFolder);

    // One searcher for each strong seat, seeded from the game's seed.
    std::unique_ptr<TSearcher> searchers[2];
    TLevelPlayer players[2];
    for (int32_t seat = 0; seat < 2; ++seat) {
        players[seat].Level = options.Level[seat];
        if (options.Level[seat] != TLevel::Strong) continue;
        // The sum is made in 64 bits, so the largest seed does not wrap: 4294967295 gives seat 1
        // the seed 4294967296. Two strong seats get different seeds, 1 and 2 for the default.
        searchers[seat] = std::make_unique<TSearcher>(options.Seed + static_cast<uint64_t>(seat));
        // The player only borrows the searcher; the searchers array owns it and lives until main()
        // returns. The same searcher serves its seat in every game of the run.
        players[seat].Searcher = searchers[seat].get();
        players[seat].Limits.MaxNodes = options.StrongNodes;
    }

    long long totalMoves = 0;
    // The steady clock is not moved by changes to the system time. The time measured includes
    // printing and writing the records.
    const auto start = std::chrono::steady_clock::now();
    for (long game = 1; game <= options.Games; ++game) {
        const SelfPlayResult result = PlaySelfPlayGame(players);
        // The moves and the record are both taken from Game, so they have to be written before the
        // next game clears it.
        if (options.PrintMoves) PrintMoves();
        if (!options.RecordsFolder.empty()) WriteRecord(options.RecordsFolder, game);
        const std::string_view outcome = OutcomeText(result);
        // The outcome is a string_view, which need not end in a zero byte, so its length is passed
        // as the precision. The hash is padded to 16 hexadecimal digits.
        std::printf("game %ld: %.*s, %d moves, hash %016" PRIx64 "\n", game,
                    static_cast<int>(outcome.size()), outcome.data(), result.Moves, result.Hash);
        totalMoves += result.Moves;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A run too short for the clock to measure gives 0.0 moves a second instead of a division by
    // zero.
    std::printf("games %ld, moves %lld, seconds %.3f, moves/s %.1f\n", options.Games, totalMoves,
                seconds, seconds > 0 ? static_cast<double>(totalMoves) / seconds : 0.0);
    return 0;
}
