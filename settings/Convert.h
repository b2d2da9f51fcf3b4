// The settings file's conversions between text and integers: leading blanks, an optional
// sign, then decimal digits, or hexadecimal digits after "$" or "0x". This is the settings
// file's documented rule (and the Options dialog's), kept apart from the plain decimal numbers
// that every other reader takes through text/Integer.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/Exception.h"

namespace gridmoor {

// Raised by StrToInt for a text that is not a valid integer value.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// False for an empty text, any other character, or a value outside int32.
bool TryStrToInt(std::string_view text, int32_t& value);

// As TryStrToInt, but a text that cannot be converted raises EConvertError,
// whose message quotes the text and says it is not a valid integer value.
int32_t StrToInt(std::string_view text);

std::string IntToStr(int64_t value);

}  // namespace gridmoor
