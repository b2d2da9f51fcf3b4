// Blanks and words of a line of text, and ASCII letters compared without case.
#pragma once

#include <string_view>
#include <utility>

namespace gridmoor {

// Space and tab: what the records, the protocol and the command lines call blanks.
constexpr std::string_view Blanks = " \t";

bool IsBlank(char c);

// The text without the bytes that `isBlank` is true of at either end.
template <class IsBlankByte>
std::string_view TrimIf(std::string_view text, IsBlankByte isBlank) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The text without any of `blanks` at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = Blanks);

// The first word (up to a blank) and the rest, both trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text);

// The same text but for the case of ASCII letters.
bool EqualsNoCase(std::string_view a, std::string_view b);

// True when the line's first word is `word`, without regard to case: the line is the word
// alone or the word and a blank.
bool StartsWithWord(std::string_view line, std::string_view word);

}  // namespace gridmoor
