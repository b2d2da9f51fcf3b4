/*
 * Reads an engine's lines: a move is split at its first comma, chatter is told by its first word.
 */
#include "match/MoveReply.h"

#include "text/Integer.h"
#include "text/Words.h"

namespace gridmoor {

namespace {

std::optional<int32_t> Coordinate(std::string_view text) {
    return ParseInteger<int32_t>(Trim(text), 0);
}

}  // namespace

std::optional<TCellPos> ParseMoveReply(std::string_view line) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = Coordinate(line.substr(0, comma));
    const auto y = Coordinate(line.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    // The reply gives the column first and a cell takes the row first: "3,5" becomes row 5, column
    // 3.
    return TCellPos{*y, *x};
}

bool IsChatter(std::string_view line) {
    return StartsWithWord(line, "MESSAGE") || StartsWithWord(line, "DEBUG");
}

}  // namespace gridmoor
