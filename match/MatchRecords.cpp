#include "match/MatchRecords.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "files/Exception.h"
#include "files/FileReplace.h"
#include "files/FileText.h"
#include "game/GameState.h"
#include "match/MatchRunner.h"
#include "records/OpeningList.h"
#include "records/PsqText.h"
#include "records/RecordText.h"
#include "records/Replay.h"
#include "records/SgfText.h"

namespace gridmoor {

namespace {

// Through the atomic writer: an old record is never left half written or empty.
void WriteFile(const std::string& name, const std::string& text) {
    if (const int error = ReplaceFileText(name, text)) {
        throw Exception("cannot write " + name + ": " + std::strerror(error));
    }
}

// The program an engine runs, without its folder or arguments.
std::string ProgramName(const std::vector<std::string>& words) {
    const std::string& program = words.front();
    return program.substr(program.find_last_of('/') + 1);
}

// The PSQ footer of a match game as the classic manager writes its own: both
// seats programs at the time level nearest to the reply time, their names in
// move order, and why the game ended.
TPsqFooter PsqFooterOf(const TMatchOptions& options, const TGameResult& result) {
    TPsqFooter footer;
    footer.Levels[0] = footer.Levels[1] = PsqTimeLevel(options.TurnMs);
    footer.Programs = {ProgramName(options.Engine[result.FirstEngine]),
                       ProgramName(options.Engine[1 - result.FirstEngine])};
    const bool onTime = result.End == TGameEnd::NoReply || result.End == TGameEnd::OutOfTime;
    footer.EndCode = !IsFault(result.End) ? PsqNormalEnd : onTime ? PsqTimeOut : PsqError;
    return footer;
}

// The stones of an opening written "x,y x,y ...".
size_t OpeningStones(const std::string& opening) {
    return opening.empty()
               ? 0
               : 1 + static_cast<size_t>(std::count(opening.begin(), opening.end(), ' '));
}

// The game as match managers write it in SGF: the programs by colour, the
// result from the first mover's side, the reason, the opening's stones marked.
TSgfGame SgfGameOf(const TMatchOptions& options, const TGameResult& result,
                   const TGameRecord& record) {
    TSgfGame game;
    game.Record = record;
    game.Record.Comments.clear();
    game.Black = ProgramName(options.Engine[result.FirstEngine]);
    game.White = ProgramName(options.Engine[1 - result.FirstEngine]);
    game.Result = result.Winner < 0 ? "0" : result.Winner == result.FirstEngine ? "B+1" : "W+1";
    game.Termination = GameEndText(result);
    game.OpeningMoves = OpeningStones(result.Opening);
    return game;
}

// Appends the text whole or not at all: in one write under a lock (another match may append
// to the same file), synced; a failed or short write cuts the file back to its length before.
void AppendFile(const std::string& name, const std::string& text) {
    // Without waiting, and only to a plain file: a pipe without a reader would hold the match.
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) throw Exception("cannot append to " + name + ": " + std::strerror(errno));
    struct stat status {};
    std::string failure;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = "not a plain file";
    } else if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &status) != 0) {
        failure = std::strerror(errno);
    } else {
        const ssize_t wrote = ::write(fd, text.data(), text.size());
        const int error = errno;
        if (wrote != static_cast<ssize_t>(text.size()))
            failure = wrote < 0 ? std::strerror(error) : "a short write";
        else if (::fsync(fd) != 0)
            failure = std::strerror(errno);
        if (!failure.empty() && ::ftruncate(fd, status.st_size) != 0)
            failure += std::string(", and cutting it back failed: ") + std::strerror(errno);
    }
    ::close(fd);  // and the lock with it
    if (!failure.empty()) throw Exception("cannot append to " + name + ": " + failure);
}

}  // namespace

std::string RecordFileName(const TMatchOptions& options, int32_t number, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "/game-%04d.%s", number, extension);
    return options.RecordFolder + name;
}

std::string WriteGameRecords(const TMatchOptions& options, const TGameResult& result) {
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
    const std::string sgf =
        options.SgfFile.empty() ? "" : WriteSgfText(SgfGameOf(options, result, record));
    WriteFile(RecordFileName(options, result.Number, "gridmoor"), WriteRecordText(record));
    if (options.Psq) {
        record.Psq = PsqFooterOf(options, result);
        WriteFile(RecordFileName(options, result.Number, "psq"), WritePsqText(record));
    }
    return sgf;
}

TSgfAppender::TSgfAppender(const TMatchOptions& options, std::vector<int32_t> games)
    : file_(options.SgfFile), games_(std::move(games)) {}

void TSgfAppender::Add(const TGameResult& result, const std::string& text, int32_t end) {
    if (file_.empty()) return;
    waiting_[result.Number - 1] = text;
    for (; next_ < games_.size() && games_[next_] < end; ++next_) {
        const auto game = waiting_.find(games_[next_]);
        if (game == waiting_.end()) return;
        Append(game->first, game->second);
        waiting_.erase(game);
    }
}

void TSgfAppender::Finish(int32_t end) {
    for (const auto& [index, text] : waiting_) {
        if (index < end) Append(index, text);
    }
    waiting_.clear();
}

void TSgfAppender::Append(int32_t index, const std::string& text) {
    try {
        AppendFile(file_, text);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gridmoor-match: game %d: %s\n", index + 1, error.what());
        failed_.push_back(index);
    }
}

void RemoveGameRecords(const TMatchOptions& options, int32_t number) {
    std::error_code ignored;
    std::filesystem::remove(RecordFileName(options, number, "gridmoor"), ignored);
    std::filesystem::remove(RecordFileName(options, number, "psq"), ignored);
}

namespace {

// The opening of a record file: its position, which must be the match's board
// and a game that goes on.
TOpening RecordOpening(const TMatchOptions& options, const std::string& file,
                       std::string_view text) {
    const TGameRecord record = ReadGameText(text);
    if (record.SizeY != options.SizeY || record.SizeX != options.SizeX) {
        throw EMatchOptionError(file + ": the board is not " + std::to_string(options.SizeX) + "x" +
                                std::to_string(options.SizeY));
    }
    if (record.Result != TRecordResult::Unfinished) {
        throw EMatchOptionError(file + ": the game is over, no opening");
    }
    return {record.Moves};
}

// The opening of a game of an SGF collection: its moves marked C[opening move],
// as match managers mark the stones they placed before the engines played.
TOpening SgfOpening(const TMatchOptions& options, const std::string& file, const TSgfGame& game) {
    if (game.Record.SizeY != options.SizeY || game.Record.SizeX != options.SizeX) {
        throw EMatchOptionError(file + ": a game's board is not " + std::to_string(options.SizeX) +
                                "x" + std::to_string(options.SizeY));
    }
    TGameRecord opening = game.Record;
    opening.ConnectLength = options.ConnectLength;
    opening.Moves.resize(game.OpeningMoves);
    opening.Result = TRecordResult::Unfinished;
    CheckReplay(opening);  // the opening stones must leave the game going at the match's length
    return {opening.Moves};
}

// The openings of one file, a list's and a collection's in their order.
void AddOpenings(const TMatchOptions& options, const std::string& file, std::string_view text,
                 std::vector<TOpening>& openings) {
    try {
        if (LooksLikeSgf(text)) {
            for (const TSgfGame& game : ReadSgfText(text))
                openings.push_back(SgfOpening(options, file, game));
            return;
        }
        if (OpeningListForm(text) == TOpeningForm::NoList) {
            openings.push_back(RecordOpening(options, file, text));
            return;
        }
        for (std::vector<TCellPos>& stones :
             ReadOpeningList(text, options.SizeY, options.SizeX, options.ConnectLength))
            openings.push_back({std::move(stones)});
    } catch (const ERecordError& error) {
        throw EMatchOptionError(RecordErrorText(file, error));
    }
}

}  // namespace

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
        AddOpenings(options, file, text, openings);
    }
    return openings;
}

}  // namespace gridmoor
