// Arbitrary bytes as text: TryStrToInt and StrToInt must agree with a plain
// reference conversion and with each other, whatever the input.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "settings/Convert.h"

namespace {

using gridmoor::fuzz::Check;

// The rule written out plainly: blanks, sign, "$" or "0x" prefix, digits
// converted by std::from_chars into a wide type, then the int32 range.
std::optional<int32_t> Reference(std::string_view text) {
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    int base = 10;
    if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    const std::string_view digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (text.empty() || text.find_first_not_of(digits) != std::string_view::npos)
        return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (magnitude > (uint64_t{1} << 31)) return std::nullopt;
    const int64_t value =
        negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int32_t> expected = Reference(text);

    int32_t value = 0;
    const bool converted = gridmoor::TryStrToInt(text, value);
    Check(converted == expected.has_value(), "TryStrToInt accepts exactly the valid texts", text);
    if (converted) Check(value == *expected, "TryStrToInt gives the reference value", text);

    try {
        const int32_t strict = gridmoor::StrToInt(text);
        Check(converted && strict == value, "StrToInt agrees with TryStrToInt", text);
        Check(gridmoor::StrToInt(gridmoor::IntToStr(strict)) == strict, "IntToStr reads back",
              text);
    } catch (const gridmoor::EConvertError& error) {
        Check(!converted, "StrToInt raises only for invalid texts", text);
        // The message is a C string, so it shows the text up to a NUL byte.
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        Check(error.Message() == message.substr(0, message.find('\0')),
              "the message quotes the text", text);
    }
    return 0;
}
