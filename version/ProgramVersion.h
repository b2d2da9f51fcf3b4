// What every program of Gridmoor answers --version with.
#pragma once

#include <string>
#include <string_view>

namespace gridmoor {

// "PROGRAM VERSION" and a line end, such as "gridmoor-record 1.0\n".
std::string VersionText(std::string_view program);

}  // namespace gridmoor
