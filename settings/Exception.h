// The platform's error classes: Exception is the base class that the
// application object catches and shows in its standard error box.
#pragma once

#include <stdexcept>
#include <string>

namespace gridmoor {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Raised by StrToInt for a text that is not a valid integer value.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Raised by TIniFile when the settings file cannot be written.
class EIniFileError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace gridmoor
