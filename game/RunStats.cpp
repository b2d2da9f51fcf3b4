#include "game/RunStats.h"

#include <cstring>

#include "game/Directions.h"
#include "game/GameState.h"

namespace gridmoor {

namespace {

// Number of consecutive cells holding `tile` beyond (row, col), stepping by (dr, dc).
int32_t CountLike(int32_t row, int32_t col, int32_t dr, int32_t dc, int32_t tile) {
    int32_t count = 0;
    for (int32_t r = row + dr, c = col + dc; IsInside(r, c) && Game.Board[r][c] == tile;
         r += dr, c += dc) {
        ++count;
    }
    return count;
}

// Runs of length 0 and 1 are never counted.
void AddRun(int32_t player, int32_t length, int32_t delta) {
    if (length >= 2) Game.RunCount[player][length] += delta;
}

}  // namespace

void UpdateRuns(int32_t row, int32_t col, bool adding, int32_t player, int32_t tile) {
    int32_t longest = 0;
    for (const Direction dir : LineDirections) {
        const int32_t backward = CountLike(row, col, -dir.RowStep, -dir.ColStep, tile);
        const int32_t forward = CountLike(row, col, dir.RowStep, dir.ColStep, tile);
        const int32_t run = backward + forward + 1;
        if (run >= longest) longest = run;
        // Adding joins the two side runs into one; removing splits it again.
        const int32_t sign = adding ? 1 : -1;
        AddRun(player, backward, -sign);
        AddRun(player, forward, -sign);
        AddRun(player, run, sign);
    }
    if (adding) Game.LastMaxRun = longest;
}

void RecountRuns(int32_t counts[2][65]) {
    std::memset(counts, 0, sizeof(int32_t) * 2 * 65);
    for (int32_t player = 0; player < 2; ++player) {
        const int32_t tile = TileOf(player);
        for (int32_t r = 0; r < Game.SizeY; ++r) {
            for (int32_t c = 0; c < Game.SizeX; ++c) {
                if (Game.Board[r][c] != tile) continue;
                for (const Direction dir : LineDirections) {
                    // Count each run once, from its first cell.
                    const bool startsRun = CountLike(r, c, -dir.RowStep, -dir.ColStep, tile) == 0;
                    if (!startsRun) continue;
                    const int32_t length = 1 + CountLike(r, c, dir.RowStep, dir.ColStep, tile);
                    if (length >= 2) ++counts[player][length];
                }
            }
        }
    }
}

bool RunCountMatchesBoard() {
    int32_t fresh[2][65];
    RecountRuns(fresh);
    return std::memcmp(fresh, Game.RunCount, sizeof fresh) == 0;
}

}  // namespace gridmoor
