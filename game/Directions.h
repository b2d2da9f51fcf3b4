// The four line directions, each as its forward step; the backward step is the negation.
#pragma once

#include <cstdint>

namespace gridmoor {

struct Direction {
    int32_t RowStep;
    int32_t ColStep;
};

// Horizontal, vertical, diagonal down-right, diagonal down-left: the order of every scan.
inline constexpr Direction LineDirections[4] = {{0, +1}, {+1, 0}, {+1, +1}, {+1, -1}};

}  // namespace gridmoor
