/*
 * Trims, splits and compares text in place. The views returned point into the caller's bytes, so
 * they hold only as long as those do; SplitWord and StartsWithWord build on Trim, IsBlank and
 * EqualsNoCase.
 */
#include "text/Words.h"

namespace gridmoor {

namespace {

// Bytes outside A to Z pass unchanged, whatever the locale.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text, std::string_view blanks) {
    // A loop over the few blanks, not find_first_not_of: that calls memchr for every byte.
    return TrimIf(text, [blanks](char c) {
        for (const char blank : blanks) {
            if (c == blank) return true;
        }
        return false;
    });
}

std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    text = Trim(text);
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    return {text.substr(0, end), Trim(text.substr(end))};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size() || !EqualsNoCase(line.substr(0, word.size()), word)) return false;
    // The byte after the word decides: with the word "turn", "TURN 3,4" matches and "turned" does
    // not.
    return line.size() == word.size() || IsBlank(line[word.size()]);
}

}  // namespace gridmoor
