/*
 * Holds the limits the record readers share, on comment lines, coordinates, board size and move
 * count. Each check returns when the input fits and otherwise throws ERecordError with the line it
 * was given. Board sizes arrive as int64_t, so a huge number is refused before a caller narrows
 * it.
 */
#include "records/RecordLines.h"

#include <utility>

#include "game/Settings.h"
#include "records/TextLines.h"
#include "text/Integer.h"

namespace gridmoor {

void KeepComment(std::vector<std::string>& comments, std::string text, int32_t line) {
    // Tested before adding, so a full list stays unchanged when the next comment is refused.
    if (comments.size() == MaxCommentLines)
        throw ERecordError(line, "more than " + std::to_string(MaxCommentLines) + " comment lines");
    comments.push_back(std::move(text));
}

int32_t CoordinateOnBoard(std::string_view what, std::string_view text, int32_t size,
                          std::string_view plural, int32_t line) {
    // The value returned still counts from 1; a caller storing it as a cell index must subtract
    // one.
    if (const std::optional<int32_t> value = ParseInteger<int32_t>(text, 1, size)) return *value;
    throw ERecordError(line, std::string(what) + " " + Excerpt(text) + " is off the board (" +
                                 std::to_string(size) + " " + std::string(plural) + ")");
}

void CheckBoardSize(std::string_view written, int64_t columns, int64_t rows, int32_t line) {
    if (columns >= MinSizeX && columns <= MaxSizeX && rows >= MinSizeY && rows <= MaxSizeY) return;
    throw ERecordError(line, "the board " + Excerpt(written) + " is outside Gridmoor's sizes (" +
                                 std::to_string(MinSizeX) + " to " + std::to_string(MaxSizeX) +
                                 " columns, " + std::to_string(MinSizeY) + " to " +
                                 std::to_string(MaxSizeY) + " rows)");
}

void CheckMoveCount(const TGameRecord& record, size_t moves, int32_t line) {
    // Widening one factor first keeps the product in 64 bits. A board of 15 by 15 has 225 cells,
    // so 225 moves pass and 226 throw.
    const int64_t cells = int64_t{record.SizeY} * record.SizeX;
    if (static_cast<int64_t>(moves) <= cells) return;
    // A record read whole names no line: the count is the record's, not a move's.
    const std::string what = line == 0 ? "the record has more moves" : "more moves";
    throw ERecordError(line, what + " than the board's " + std::to_string(cells) + " cells");
}

}  // namespace gridmoor
