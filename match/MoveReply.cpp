#include "match/MoveReply.h"

#include <cctype>
#include <charconv>

namespace gridmoor {

namespace {

std::optional<int32_t> Coordinate(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (!std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<TCellPos> ParseMoveReply(std::string_view line) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = Coordinate(line.substr(0, comma));
    const auto y = Coordinate(line.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return TCellPos{*y, *x};
}

bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(line[i])) != word[i]) return false;
    }
    return line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t';
}

bool IsChatter(std::string_view line) {
    return StartsWithWord(line, "MESSAGE") || StartsWithWord(line, "DEBUG");
}

}  // namespace gridmoor
