#include "records/TextLines.h"

#include <cstdint>

#include "records/GameRecord.h"
#include "text/Excerpt.h"

namespace gridmoor {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t ExcerptLength = 24;

std::string_view WithoutMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return text;
}

// Length of the UTF-8 sequence at the start of `text`, 0 when it is not one
// (overlong forms, surrogates and values past U+10FFFF are not).
size_t SequenceLength(std::string_view text) {
    // Needs at least one byte, since the lead is read unchecked. The cast keeps bytes from 0x80 up
    // positive where char is signed.
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
    // 0xC0 and 0xC1 could only begin overlong forms, so the range starts at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would spell U+0000 in three bytes, and ED A0 80 is the surrogate U+D800; the
        // narrowed bounds refuse both.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off by the end of the line is refused before
    // byte(1) is read.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

bool IsText(std::string_view line) {
    while (!line.empty()) {
        // SequenceLength takes NUL as a one-byte sequence, so it is refused here.
        const size_t length = line[0] == '\0' ? 0 : SequenceLength(line);
        if (length == 0) return false;
        line.remove_prefix(length);
    }
    return true;
}

}  // namespace

TTextLines::TTextLines(std::string_view text) : rest_(WithoutMark(text)), done_(rest_.empty()) {}

bool TTextLines::Next(std::string_view& line) {
    if (done_) return false;
    // A line ends with LF, CRLF or a lone CR.
    const size_t end = rest_.find_first_of("\r\n");
    line = rest_.substr(0, end);
    size_t next = end == std::string_view::npos ? rest_.size() : end + 1;
    // CRLF is taken as one end: in "a\r\nb" end is 1 and next moves from 2 to 3. Otherwise the LF
    // would give an extra empty line.
    if (end != std::string_view::npos && rest_[end] == '\r' && next < rest_.size() &&
        rest_[next] == '\n')
        ++next;
    rest_.remove_prefix(next);
    // A final line end opens no further line: "a\n" gives one line, "a\n\n" gives two.
    done_ = rest_.empty();
    if (number_ < INT32_MAX) ++number_;
    // Comes after the count, so the error carries this line's own number.
    if (!IsText(line)) throw ERecordError(number_, "this line is not UTF-8 text");
    return true;
}

std::string_view FirstLine(std::string_view text) {
    text = WithoutMark(text);
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string Excerpt(std::string_view text) { return Excerpt(text, ExcerptLength); }

// Appended to, not "\"" + Excerpt(text): GCC 12 warns (-Wrestrict) of an overlap it imagines
// in the insertion at the front that form makes.
std::string Quoted(std::string_view text) {
    return std::string(1, '"').append(Excerpt(text)).append(1, '"');
}

}  // namespace gridmoor
