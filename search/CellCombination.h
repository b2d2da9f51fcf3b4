// The combination of a cell's four line classes for one side, as the sorted
// multiset of the classes: direction and order do not count, so 715
// combinations of the ten classes. The evaluation and the move order value a
// cell by its combination.
#pragma once

#include <cstdint>

#include "search/LinePattern.h"

namespace gridmoor {

constexpr int32_t CombinationCount = 715;  // multisets of four of the ten classes

// The four classes as one number, the first direction's class lowest:
// ((c3 * 10 + c2) * 10 + c1) * 10 + c0.
constexpr int32_t ClassIndexCount = lcCount * lcCount * lcCount * lcCount;

// A class index's combination, and every class index's for the board to keep.
int32_t CombinationOf(int32_t classIndex);
const uint16_t* CombinationTable();

// A combination's classes, weakest first.
struct TCombinationClasses {
    TLineClass Class[4];
};
TCombinationClasses ClassesOf(int32_t combination);

}  // namespace gridmoor
