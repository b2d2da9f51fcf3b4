// A cell as the protocol and the records write it: two numbers and a comma, "x,y".
#pragma once

#include <cstdint>
#include <string>

namespace gridmoor {

// "first,second"; which coordinate comes first, and whether it counts from 0 or 1, is the
// writer's format.
std::string CellText(int64_t first, int64_t second);

}  // namespace gridmoor
