// The version of Gridmoor, as every program names it: the project's version in the top
// CMakeLists.txt, its one definition, compiled into this library alone.
#pragma once

#include <string>
#include <string_view>

namespace gridmoor {

// "1.0".
std::string_view ProgramVersion();

// "PROGRAM VERSION" and a line end, such as "gridmoor-record 1.0\n": the answer to --version.
std::string VersionText(std::string_view program);

}  // namespace gridmoor
