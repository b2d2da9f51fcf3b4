// gridmoor-record: checks a game record, PSQ or SGF file as Gridmoor would open
// it and prints its summary (one line a game for SGF); exits 1 with the error
// when the file is refused.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileText.h"
#include "options/OptionReader.h"
#include "records/PsqText.h"
#include "records/RecordLines.h"
#include "records/RecordText.h"
#include "records/RecordWords.h"
#include "records/SgfText.h"

namespace {

using namespace gridmoor;

constexpr const char* Program = "gridmoor-record";
const char* const Usage = "usage: gridmoor-record FILE | --help | --version\n";

void PrintSummary(const TGameRecord& record, bool psq) {
    std::printf("format %s\n", psq ? "PSQ" : "gridmoor-record 1");
    std::printf("board %d rows x %d columns\n", record.SizeY, record.SizeX);
    std::printf("line length %d\n", record.ConnectLength);
    std::printf("begins %.*s\n", static_cast<int>(TileWord(record.BeginTile).size()),
                TileWord(record.BeginTile).data());
    const std::string_view seat1 = SeatWord(record.PlayerType[0], record.Strong[0]);
    const std::string_view seat2 = SeatWord(record.PlayerType[1], record.Strong[1]);
    std::printf("seats %.*s, %.*s\n", static_cast<int>(seat1.size()), seat1.data(),
                static_cast<int>(seat2.size()), seat2.data());
    std::printf("moves %zu\n", record.Moves.size());
    const std::string_view result = ResultWord(record.Result);
    std::printf("result %.*s\n", static_cast<int>(result.size()), result.data());
    if (!record.Psq.Programs.empty()) {
        std::string programs;
        for (const std::string& program : record.Psq.Programs)
            programs += (programs.empty() ? "" : ", ") + program;
        std::printf("programs %s\n", programs.c_str());
    }
    if (record.Psq.EndCode)
        std::printf("end code %lld\n", static_cast<long long>(*record.Psq.EndCode));
}

// One line a game of an SGF collection, numbered as `gridmoor FILE --game N` takes them.
// Checks the whole collection first, then reads it again to print it a game at a time,
// so that no more than one game is kept.
void PrintGames(std::string_view text) {
    const size_t games = ReadSgfGames(text, ReplayedResult, [](TSgfGame&&, size_t) {});
    std::printf("format SGF, %zu game%s\n", games, games == 1 ? "" : "s");
    ReadSgfGames(text, ReplayedResult, [](TSgfGame&& game, size_t number) {
        const std::string_view result = ResultWord(game.Record.Result);
        std::printf(
            "game %zu: board %d rows x %d columns, black %s, white %s, moves %zu, result %.*s",
            number, game.Record.SizeY, game.Record.SizeX, game.Black.c_str(), game.White.c_str(),
            game.Record.Moves.size(), static_cast<int>(result.size()), result.data());
        if (!game.Result.empty()) std::printf(", stated %s", game.Result.c_str());
        std::printf("\n");
    });
}

// The one FILE of the command line; an empty name is none.
std::string FileOfArguments(int argc, char** argv) {
    std::optional<std::string> fileName;
    TOptionReader reader;
    reader.Positional([&](const char* file) {
        if (fileName) throw Refused("more than one FILE", file);
        if (*file == '\0') throw Missing("FILE");
        fileName = file;
    });
    const TOptionOutcome outcome = reader.Read(argc, argv);
    if (outcome.Action == TOptionAction::Run && !fileName)
        ExitRefused(Program, "missing FILE", Usage);
    ExitUnlessRun(outcome, Program, Usage);
    return *fileName;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string fileName = FileOfArguments(argc, argv);
    std::string text;
    int error = 0;
    const TReadResult result = ReadFileText(fileName, text, error, MaxGameFileSize);
    if (result != TReadResult::Read) {
        std::fprintf(stderr, "%s: cannot be read (%s)\n", fileName.c_str(),
                     ReadFailureText(result, error, MaxGameFileSize).c_str());
        return 1;
    }
    try {
        if (LooksLikeSgf(text))
            PrintGames(text);
        else
            PrintSummary(ReadGameText(text), LooksLikePsq(text));
    } catch (const ERecordError& refused) {
        std::fprintf(stderr, "%s\n", RecordErrorText(fileName, refused).c_str());
        return 1;
    }
    return 0;
}
