// The INI form on a text held in memory: finding a key's value and
// changing it, or adding the key or its section, while every other byte of
// the text stays as it was.
//
// Lines end in "\n" or "\r\n"; a UTF-8 byte order mark at the start is kept
// and skipped. A header is a line "[name]" (blanks allowed around it and the
// name; text after "]" ignored). Lines whose first non-blank character is ';'
// or '#' are comments. A key line holds "key=value"; blanks around the key and
// the value do not count. Names match without regard to ASCII letter case.
// Sections of the same name count as one, and the first line of a key is the
// one that is read and rewritten; later duplicates are left alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridmoor {

// One line of a text: its content is [Begin, End), followed by EolLength
// bytes of line end (0 for a last line without one).
struct TIniLine {
    size_t Begin;
    size_t End;
    size_t EolLength;
};

std::vector<TIniLine> SplitIniLines(std::string_view text);

// The name inside the brackets of a header line, or nothing for other lines.
std::optional<std::string_view> IniSectionName(std::string_view line);

// The key of a key line (blanks trimmed), or nothing for other lines.
std::optional<std::string_view> IniKeyName(std::string_view line);

bool SameIniName(std::string_view a, std::string_view b);

// The key's value with blanks trimmed, or nothing when the section or key is missing.
std::optional<std::string_view> IniValue(std::string_view text, std::string_view section,
                                         std::string_view key);

// The text with the key's value replaced, or the key (and section) added.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

}  // namespace gridmoor
