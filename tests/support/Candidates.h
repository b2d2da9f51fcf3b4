// The candidate cells of the present position as a list, for the tests.
#pragma once

#include <stdexcept>
#include <vector>

#include "ai/Score.h"
#include "game/GameState.h"

namespace gridmoor::test {

// ListCandidates in a vector; throws if it leaves the count unset or out of range.
inline std::vector<TCellPos> CandidatesNow() {
    static TCellPos list[CandidateCapacity];
    int32_t count = -1;
    ListCandidates(list, count);
    if (count < 0 || count > CandidateCapacity)
        throw std::logic_error("ListCandidates gave no valid count");
    return std::vector<TCellPos>(list, list + count);
}

}  // namespace gridmoor::test
