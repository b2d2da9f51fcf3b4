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
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gridmoor {

// One line of a text: its content from its first non-blank byte is
// [Begin, End), followed by EolLength bytes of line end (0 for a last line
// without one).
struct TIniLine {
    size_t Begin;
    size_t End;
    size_t EolLength;
};

// Walks the lines of a text one at a time, after its byte order mark,
// keeping nothing but its place, so that a long text costs no memory.
class TIniLineCursor {
public:
    explicit TIniLineCursor(std::string_view text);

    // The next line holding more than blanks, or nothing at the end of the
    // text. Blank lines mean nothing in the INI form, so they are passed
    // over in one byte-by-byte scan.
    std::optional<TIniLine> NextFilled();

private:
    std::string_view text_;
    size_t pos_;
};

// The key's value with blanks trimmed, or nothing when the section or key is missing.
std::optional<std::string_view> IniValue(std::string_view text, std::string_view section,
                                         std::string_view key);

// The values of several keys of a section from one pass over the text: the
// i-th is what IniValue gives for keys[i].
std::vector<std::optional<std::string_view>> IniValues(std::string_view text,
                                                       std::string_view section,
                                                       std::span<const std::string_view> keys);

// Replaces the key's value in the text, or adds the key (and section).
void SetIniValue(std::string& text, std::string_view section, std::string_view key,
                 std::string_view value);

// The text with the key's value replaced, or the key (and section) added.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

// A key to read as an integer and the value to take in its place.
struct TIniInteger {
    std::string_view Key;
    int32_t Default;
};

// The values of several keys of a section, each converted by the settings rule
// (settings/Convert.h), or the key's default when it is missing or not a number.
std::vector<int32_t> IniIntegers(std::string_view text, std::string_view section,
                                 std::span<const TIniInteger> keys);

// Sets the key's value in the text to `value` in decimal.
void SetIniInteger(std::string& text, std::string_view section, std::string_view key,
                   int32_t value);

// What a rewrite of the file in place pads the new text with, up to the old length, until it
// truncates: a carriage return, a blank wherever it stands. A kill before the truncation leaves
// the padding at the end of the file, where the reader passes over it.
constexpr char IniPadding = '\r';

// A key and the integer to write to it.
struct TIniSetting {
    std::string_view Key;
    int32_t Value;
};

// Sets the keys' values in the text in their order, as SetIniInteger does one by one, after
// dropping the carriage returns that end the text: the padding of a rewrite cut short, which
// would otherwise pile up over rewrites that are killed again and again.
void SetIniIntegers(std::string& text, std::string_view section,
                    std::span<const TIniSetting> settings);

}  // namespace gridmoor
