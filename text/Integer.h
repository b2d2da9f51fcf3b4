// Whole numbers written in decimal, as every reader but the settings file takes them: digits
// only, after one minus sign where the range has negative values; no blanks, no plus sign, no
// other base. (The settings file keeps its own rule, with blanks, a plus sign and hexadecimal:
// settings/Convert.h.)
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace gridmoor {

// One or more decimal digits and nothing else.
bool IsDigits(std::string_view text);

// The value of `text` when it is a whole number from `low` to `high`; nothing for any other
// text or a value outside the range, however many digits it has.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t low, int64_t high);

// As above, in the type the caller keeps, whose whole range is the default (32 or 64 bits).
template <std::integral T>
requires(sizeof(T) < sizeof(int64_t) || std::is_signed_v<T>) std::optional<T> ParseInteger(
    std::string_view text, T low = std::numeric_limits<T>::min(),
    T high = std::numeric_limits<T>::max()) {
    const std::optional<int64_t> value =
        ParseInteger(text, static_cast<int64_t>(low), static_cast<int64_t>(high));
    if (!value) return std::nullopt;
    return static_cast<T>(*value);
}

}  // namespace gridmoor
