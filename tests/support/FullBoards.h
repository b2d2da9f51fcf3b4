// Boards filled without a line: two 16 x 16 boards with one empty cell left,
// for ConnectLength 4, which hold 128 crosses and 127 circles, so with crosses
// beginning the circle player fills the last cell; and a whole game without one.
#pragma once

#include <vector>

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

// A size x size game in which no one ever has three in a row, so that lines of 4
// are never made: crosses where (column + 2 row) mod 4 is 0 or 1, circles
// elsewhere, each side in row-major order.
inline std::vector<TCellPos> PatternGame(int32_t size) {
    std::vector<TCellPos> tiles[2];
    for (int32_t r = 0; r < size; ++r) {
        for (int32_t c = 0; c < size; ++c) tiles[(c + 2 * r) % 4 < 2 ? 0 : 1].push_back({r, c});
    }
    std::vector<TCellPos> moves;
    for (size_t i = 0; i < tiles[0].size(); ++i) {
        moves.push_back(tiles[0][i]);
        moves.push_back(tiles[1][i]);
    }
    return moves;
}

}  // namespace gridmoor::test
