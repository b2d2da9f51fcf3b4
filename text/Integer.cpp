/*
 * Reads decimal integers by building an unsigned magnitude against the bound on its side, then
 * applying the sign and checking both bounds.
 */
#include "text/Integer.h"

namespace gridmoor {

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<int64_t> ParseInteger(std::string_view text, int64_t low, int64_t high) {
    const bool negative = low < 0 && text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (!IsDigits(text)) return std::nullopt;
    // The magnitude grows towards the bound on its side, so that it never overflows.
    const uint64_t limit = negative ? uint64_t{0} - static_cast<uint64_t>(low)
                                    : static_cast<uint64_t>(high < 0 ? 0 : high);
    uint64_t magnitude = 0;
    for (const char c : text) {
        const auto digit = static_cast<uint64_t>(c - '0');
        // With limit 127, "128" fails at its last digit: 12 passes the first test, which keeps the
        // product from wrapping, but 120 + 8 is too large.
        if (magnitude > limit / 10 || magnitude * 10 + digit > limit) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    const int64_t value =
        negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude);
    // Catches the other bound, such as 3 when low is 5.
    if (value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace gridmoor
