/*
 * Draws random openings by trial: each stone takes a random free cell of a central square, and a
 * draw that gets stuck is thrown away and repeated. The random state is passed by reference and
 * moves on with each pick, so a retry continues the sequence, while the same starting state and
 * arguments give the same opening again. After twenty stuck draws the square grows.
 */
#include "records/CentralOpening.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace gridmoor {

namespace {

// Stones alternate, so one side's stones sit at every second index: side 0 at 0, 2, 4 and side 1
// at 1, 3, 5.
bool TouchesOwnStone(const std::vector<TCellPos>& stones, TCellPos cell, size_t side) {
    for (size_t i = side; i < stones.size(); i += 2) {
        if (std::abs(stones[i].Row - cell.Row) <= 1 && std::abs(stones[i].Col - cell.Col) <= 1) {
            return true;
        }
    }
    return false;
}

bool Taken(const std::vector<TCellPos>& stones, TCellPos cell) {
    return std::find(stones.begin(), stones.end(), cell) != stones.end();
}

// One attempt to draw the stones; empty when a stone finds no free cell.
std::vector<TCellPos> DrawStones(uint64_t& state, int32_t stones, int32_t top, int32_t left,
                                 int32_t side) {
    std::vector<TCellPos> placed;
    std::vector<TCellPos> free;
    for (int32_t i = 0; i < stones; ++i) {
        free.clear();
        for (int32_t r = top; r < top + side; ++r) {
            for (int32_t c = left; c < left + side; ++c) {
                const TCellPos cell{r, c};
                if (!Taken(placed, cell) && !TouchesOwnStone(placed, cell, placed.size() % 2)) {
                    free.push_back(cell);
                }
            }
        }
        if (free.empty()) return {};
        placed.push_back(free[SplitMix(state) % free.size()]);
    }
    return placed;
}

}  // namespace

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps at least four cells for each stone: 6 stones need 24 and fit 5x5, 7 need 28 and get 7x7.
int32_t OpeningAreaSide(int32_t stones) {
    int32_t side = 5;
    while (side * side < 4 * stones) side += 2;
    return side;
}

std::vector<TCellPos> CentralOpening(uint64_t& state, int32_t stones, int32_t sizeY,
                                     int32_t sizeX) {
    assert(stones >= 0);
    for (int32_t side = OpeningAreaSide(stones);; side += 2) {
        const int32_t rows = std::min(side, sizeY);
        const int32_t cols = std::min(side, sizeX);
        const int32_t areaSide = std::min(rows, cols);
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::vector<TCellPos> placed =
                DrawStones(state, stones, (sizeY - areaSide) / 2, (sizeX - areaSide) / 2, areaSide);
            // An empty list means a stuck draw, except when no stones were asked for.
            if (!placed.empty() || stones == 0) return placed;
        }
        assert(areaSide < sizeY && areaSide < sizeX);
    }
}

}  // namespace gridmoor
