#include "match/MatchRecords.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "game/GameState.h"
#include "records/PsqText.h"
#include "records/RecordText.h"
#include "records/Replay.h"
#include "settings/FileText.h"

namespace gridmoor {

namespace {

// Through the atomic writer: an old record is never left half written or empty.
void WriteFile(const std::string& name, const std::string& text) {
    if (const int error = ReplaceFileText(name, text)) {
        throw Exception("cannot write " + name + ": " + std::strerror(error));
    }
}

}  // namespace

std::string RecordFileName(const TMatchOptions& options, int32_t number, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "/game-%04d.%s", number, extension);
    return options.RecordFolder + name;
}

void WriteGameRecords(const TMatchOptions& options, const TGameResult& result) {
    TGameRecord record = RecordOfGame();
    const int32_t first = result.FirstEngine;
    record.Comments.push_back("gridmoor-match game " + std::to_string(result.Number) + ", seed " +
                              std::to_string(options.Seed));
    // The command lines as run, with their seeds, so that a game can be played again.
    auto run = [&](int32_t engine) {
        return "engine " + std::to_string(engine + 1) + ", " +
               CommandText(EngineArguments(options.Engine[engine],
                                           EngineSeed(options.Seed, result.Number - 1, engine)));
    };
    record.Comments.push_back("first: " + run(first));
    record.Comments.push_back("second: " + run(1 - first));
    const std::string outcome =
        result.Winner < 0 ? "draw" : "engine " + std::to_string(result.Winner + 1) + " wins";
    record.Comments.push_back("result: " + outcome + ", " +
                              (IsFault(result.End) ? "the loser " : "") + GameEndText(result));
    WriteFile(RecordFileName(options, result.Number, "gridmoor"), WriteRecordText(record));
    if (options.Psq) WriteFile(RecordFileName(options, result.Number, "psq"), WritePsqText(record));
}

void RemoveGameRecords(const TMatchOptions& options, int32_t number) {
    std::error_code ignored;
    std::filesystem::remove(RecordFileName(options, number, "gridmoor"), ignored);
    std::filesystem::remove(RecordFileName(options, number, "psq"), ignored);
}

std::vector<TOpening> ReadOpenings(const TMatchOptions& options) {
    std::vector<TOpening> openings;
    for (const std::string& file : options.OpeningFiles) {
        std::string text;
        int error = 0;
        const TReadResult result = ReadFileText(file, text, error, MaxGameFileSize);
        if (result != TReadResult::Read) {
            throw EMatchOptionError("cannot read " + file + " (" +
                                    ReadFailureText(result, error, MaxGameFileSize) + ")");
        }
        TGameRecord record;
        try {
            record = ReadGameText(text);
        } catch (const ERecordError& error) {
            throw EMatchOptionError(RecordErrorText(file, error));
        }
        if (record.SizeY != options.SizeY || record.SizeX != options.SizeX) {
            throw EMatchOptionError(file + ": the board is not " + std::to_string(options.SizeX) +
                                    "x" + std::to_string(options.SizeY));
        }
        if (record.Result != TRecordResult::Unfinished) {
            throw EMatchOptionError(file + ": the game is over, no opening");
        }
        openings.push_back({record.Moves});
    }
    return openings;
}

}  // namespace gridmoor
