// Candidate cells, the empty cells next to a tile, read off the rows'
// occupancy words one row at a time, in row-major order.
#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace gridmoor {

// The candidate cells of row `row` as a bit per column.
uint64_t CandidateColumns(int32_t row);

// Walks the candidates of the position on the board in row-major order,
// working out each row only when it is reached, so that a search that cuts
// off early never looks at the rest of the board. The position must be the
// same at every step (trial moves taken back) for the walk to be the list.
class CandidateCursor {
public:
    // The next candidate; false once the board is passed.
    bool Next(TCellPos& cell);

private:
    int32_t row_ = -1;
    uint64_t pending_ = 0;  // candidates of row_ not yet handed out
};

}  // namespace gridmoor
