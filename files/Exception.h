// The program's error base class: Exception is what the application object catches and shows
// in its standard error box, and what every reader's own error derives from.
#pragma once

#include <stdexcept>
#include <string>

namespace gridmoor {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

}  // namespace gridmoor
