#include "records/Replay.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/SavedGame.h"
#include "game/Settings.h"
#include "records/PsqText.h"
#include "records/RecordLines.h"
#include "records/RecordText.h"
#include "records/RecordWords.h"
#include "records/SgfText.h"
#include "text/CellText.h"

namespace gridmoor {

namespace {

std::string MoveText(size_t index, TCellPos cell) {
    return "move " + std::to_string(index + 1) + " (" +
           CellText(int64_t{cell.Row} + 1, int64_t{cell.Col} + 1) + ")";
}

// The result of the game in Game as it stands.
TRecordResult ResultOfGame() {
    if (Game.Outcome == goDrawn) return TRecordResult::Draw;
    if (Game.Outcome != goWon) return TRecordResult::Unfinished;
    const int32_t lastMover = (Game.MoveCount - 1) % 2;
    return TileOf(lastMover) == tileCross ? TRecordResult::CrossWins : TRecordResult::CircleWins;
}

std::string EndText() {
    const std::string last = "move " + std::to_string(Game.MoveCount);
    if (Game.Outcome == goDrawn) return "the board was full after " + last;
    return std::string(
               TileWord(TileOf((Game.MoveCount - 1) % 2) == tileCross ? btCross : btCircle)) +
           " won with " + last;
}

// The number, from 1, of the move that took `cell`.
size_t MoveThatTook(TCellPos cell) {
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        if (Game.Moves[i] == cell) return static_cast<size_t>(i) + 1;
    }
    return 0;
}

void CheckMove(size_t index, TCellPos cell, int32_t line) {
    if (Game.Outcome != goPlaying)
        throw ERecordError(
            line, MoveText(index, cell) + " follows the end of the game (" + EndText() + ")");
    if (!IsInside(cell.Row, cell.Col))
        throw ERecordError(line, MoveText(index, cell) + " is off the board (" +
                                     std::to_string(Game.SizeY) + " rows, " +
                                     std::to_string(Game.SizeX) + " columns)");
    if (Game.Board[cell.Row][cell.Col] != tileEmpty)
        throw ERecordError(line, MoveText(index, cell) + " goes on a cell that move " +
                                     std::to_string(MoveThatTook(cell)) + " took");
}

std::string OutcomeText(TRecordResult result) {
    switch (result) {
        case TRecordResult::Unfinished: return "an unfinished game";
        case TRecordResult::Draw: return "a draw";
        default: return std::string(ResultWord(result));
    }
}

void CheckResult(const TGameRecord& record, TRecordResult replayed, int32_t line) {
    if (replayed == record.Result) return;
    throw ERecordError(line, "the result says " + std::string(ResultWord(record.Result)) +
                                 ", but the moves give " + OutcomeText(replayed));
}

// Replays the record on Game, set up from `settings` with the record's board, line length and
// beginning tile, and gives the result its moves reach. Game is changed whatever comes: the
// callers hold a saved copy.
TRecordResult ReplayOnGame(const TGameRecord& record, const TRecordLines* lines,
                           TSettings settings) {
    CheckRecordSettings(record);
    CheckMoveCount(record, record.Moves.size(), 0);
    settings.SizeY = record.SizeY;
    settings.SizeX = record.SizeX;
    settings.ConnectLength = record.ConnectLength;
    settings.BeginTile = record.BeginTile;
    StoreSettings(settings);
    ClearGame();
    for (size_t i = 0; i < record.Moves.size(); ++i) {
        const bool known = lines != nullptr && i < lines->Moves.size();
        CheckMove(i, record.Moves[i], known ? lines->Moves[i] : 0);
        PlaceTile(record.Moves[i].Row, record.Moves[i].Col);
    }
    return ResultOfGame();
}

// The settings a replay that is only a check runs under: the record's seats, no hints.
TSettings CheckSettings(const TGameRecord& record) {
    return TSettings{0, 0, 0, {record.PlayerType[0], record.PlayerType[1]}, htNone, 0};
}

// Loads the record into Game with one replay, keeping Game only when the result agrees.
void Load(const TGameRecord& record, const TRecordLines* lines) {
    TSavedGame before;  // put back when the record fails
    const TRecordResult replayed = ReplayOnGame(record, lines, CurrentSettings());
    CheckResult(record, replayed, lines != nullptr ? lines->Result : 0);
    assert(DerivedStateMatchesBoard());
    before.Keep();
}

}  // namespace

TRecordResult ReplayedResult(const TGameRecord& record, const TRecordLines* lines) {
    const TSavedGame saved;  // the replay is only a check
    return ReplayOnGame(record, lines, CheckSettings(record));
}

void CheckReplay(const TGameRecord& record, const TRecordLines& lines) {
    CheckResult(record, ReplayedResult(record, &lines), lines.Result);
}

void CheckReplay(const TGameRecord& record) {
    CheckResult(record, ReplayedResult(record, nullptr), 0);
}

void LoadRecord(const TGameRecord& record) { Load(record, nullptr); }

TGameRecord LoadGameText(std::string_view text) { return LoadGameText(text, 1); }

TGameRecord LoadGameText(std::string_view text, int32_t game) {
    if (LooksLikeSgf(text)) {
        // A collection's games are each checked by a replay on Game, the chosen one last, so
        // that it is replayed once and stays; Game is put back when any game fails.
        TSavedGame before;
        size_t games = 0;
        std::optional<TSgfGame> loaded = ReadSgfGame(
            text, game,
            [](const TGameRecord& record, const TRecordLines* lines) {
                return ReplayOnGame(record, lines, CurrentSettings());
            },
            games);
        if (!loaded) throw NoSuchGame(game, games);
        assert(DerivedStateMatchesBoard());
        before.Keep();
        return std::move(loaded->Record);
    }
    if (game != 1) throw NoSuchGame(game, 1);
    TRecordLines lines;
    if (!LooksLikePsq(text)) {
        const TGameRecord record = ReadRecordText(text, lines);
        Load(record, &lines);
        return record;
    }
    // PSQ states no result: the one the moves reach is the record's.
    TGameRecord record = ParsePsqText(text, lines);
    TSavedGame before;
    record.Result = ReplayOnGame(record, &lines, CurrentSettings());
    before.Keep();
    return record;
}

TGameRecord RecordOfGame() {
    TGameRecord record;
    record.SizeY = Game.SizeY;
    record.SizeX = Game.SizeX;
    record.ConnectLength = Game.ConnectLength;
    record.BeginTile = Game.BeginTile;
    record.PlayerType[0] = Game.PlayerType[0];
    record.PlayerType[1] = Game.PlayerType[1];
    record.Result = ResultOfGame();
    record.Moves.assign(Game.Moves, Game.Moves + Game.MoveCount);
    return record;
}

}  // namespace gridmoor
