// The lines of a record's text and how its readers quote it: UTF-8 lines with LF, CRLF or CR
// ends, and excerpts. Blanks, words and numbers are in text/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gridmoor {

// Hands out the lines of a text one by one, without their line ends (LF,
// CRLF or a lone CR); a byte order mark at the start is skipped. A line that
// is not UTF-8 text (or holds a NUL) raises ERecordError with its number.
class TTextLines {
public:
    explicit TTextLines(std::string_view text);
    bool Next(std::string_view& line);
    int32_t Number() const { return number_; }  // of the line last handed out, from 1

private:
    std::string_view rest_;
    bool done_;
    int32_t number_ = 0;
};

// The first line of the text, skipping a byte order mark; for telling formats apart.
std::string_view FirstLine(std::string_view text);

// The text in double quotes, cut short (on a character boundary) when long.
std::string Quoted(std::string_view text);

// The text as it is, cut short like Quoted; for numbers shown in errors.
std::string Excerpt(std::string_view text);

}  // namespace gridmoor
