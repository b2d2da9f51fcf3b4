/*
 * Parses integers in one pass: blanks, a sign, a base prefix, then digits up to the end of the
 * text, so a trailing blank is refused. TryStrToInt does the work and sets value only on success;
 * StrToInt turns its false into an exception.
 */
#include "settings/Convert.h"

#include "text/Words.h"

namespace gridmoor {

namespace {

// The value of a digit in the given base, or -1.
int DigitValue(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Skips "$" or "0x"/"0X" at pos and returns 16, or returns 10.
int TakeBasePrefix(std::string_view text, size_t& pos) {
    if (pos < text.size() && text[pos] == '$') {
        pos += 1;
        return 16;
    }
    if (pos + 1 < text.size() && text[pos] == '0' &&
        (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        pos += 2;
        return 16;
    }
    return 10;
}

}  // namespace

bool TryStrToInt(std::string_view text, int32_t& value) {
    // The magnitude is gathered unsigned by sign in 64 bits, so -2147483648 can pass while
    // 2147483648 is refused after the loop.
    constexpr int64_t limit = int64_t{1} << 31;  // magnitude of INT32_MIN
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // The prefix follows the sign: "-$10" gives -16, and "$-10" fails at the minus.
    const int base = TakeBasePrefix(text, pos);
    // Refuses an empty text, a lone sign and a bare "0x", which the loop would otherwise let
    // through as 0.
    if (pos == text.size()) return false;
    int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = DigitValue(text[pos], base);
        if (digit < 0) return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return false;  // stays far below int64 overflow
    }
    if (!negative && magnitude == limit) return false;
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

int32_t StrToInt(std::string_view text) {
    int32_t value = 0;
    if (!TryStrToInt(text, value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return value;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

}  // namespace gridmoor
