// Two 16 x 16 boards with one empty cell left, for ConnectLength 4.
// Both hold 128 crosses and 127 circles, so with crosses beginning the
// circle player fills the last cell.
#pragma once

#include "game/GameState.h"
#include "tests/support/BoardFixture.h"

namespace gridmoor::test {

// No line longer than 2 anywhere, and none once (15, 13) is filled with a circle.
inline const Picture NearlyFullWithoutLine = {
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXO.XX",
};
inline constexpr TCellPos LastCellWithoutLine{15, 13};

// No line longer than 3; a circle on (0, 5) makes a row of six circles.
inline const Picture NearlyFullWithLine = {
    "XXOOO.OOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "XOXXOOXXXOXXOOXX",
};
inline constexpr TCellPos LastCellWithLine{0, 5};

}  // namespace gridmoor::test
