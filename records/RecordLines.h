// What the readers share inside gridmoor_records: where the parts of a record
// stood in its text, so that the replay can name the line of a move that breaks
// the rules, the bound on comment lines, and the checks of a move's coordinates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/GameRecord.h"

namespace gridmoor {

// Comment lines a record may hold: far more than any game needs, few enough
// that a text of nothing but comments costs a bounded multiple of its size.
constexpr size_t MaxCommentLines = 10000;

// Keeps a comment line, or refuses the record on `line` when it has too many.
void KeepComment(std::vector<std::string>& comments, std::string text, int32_t line);

// The coordinate written as `text` (decimal digits, counted from 1) when it is from 1 to
// `size`; otherwise ERecordError on `line`: "row 40 is off the board (32 rows)". `what`
// names the coordinate, `plural` the board's lines along it.
int32_t CoordinateOnBoard(std::string_view what, std::string_view text, int32_t size,
                          std::string_view plural, int32_t line);

// ERecordError on `line` unless a board of `columns` and `rows` is one of
// Gridmoor's sizes; `written` is the size as the text gives it.
void CheckBoardSize(std::string_view written, int64_t columns, int64_t rows, int32_t line);

// ERecordError on `line` when `moves` moves are more than the record's board has cells.
void CheckMoveCount(const TGameRecord& record, size_t moves, int32_t line);

struct TRecordLines {
    std::vector<int32_t> Moves;  // the line of each move, counted from 1
    int32_t Result = 0;          // the line of the stated result; 0 when none is stated
};

TGameRecord ReadRecordText(std::string_view text, TRecordLines& lines);
TGameRecord ReadPsqText(std::string_view text, TRecordLines& lines);

// A PSQ game as written, not yet replayed: PSQ states no result, so Result is Unfinished
// until a replay gives the one the moves reach.
TGameRecord ParsePsqText(std::string_view text, TRecordLines& lines);

// Replays the record's moves on Game and gives the result they reach; Game is
// left exactly as it was. ERecordError for a record out of range or a move
// off the board, on a taken cell or after the end, on its line when known.
TRecordResult ReplayedResult(const TGameRecord& record, const TRecordLines* lines);

// The error for game `game` of a text that holds `games`.
ERecordError NoSuchGame(int32_t game, size_t games);

// As CheckReplay, naming the lines of the text the record was read from.
void CheckReplay(const TGameRecord& record, const TRecordLines& lines);

}  // namespace gridmoor
