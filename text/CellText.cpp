/*
 * Joins two integers with a comma: 3 and -4 become "3,-4".
 */
#include "text/CellText.h"

namespace gridmoor {

std::string CellText(int64_t first, int64_t second) {
    return std::to_string(first) + "," + std::to_string(second);
}

}  // namespace gridmoor
