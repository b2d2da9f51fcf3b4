// Fixed seeded games whose move lists must never change: any change to the
// computer's choices, its tie-breaks or its random draws shows in their hashes.
// The core plays them on its own; the window plays them with other play between.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"
#include "game/Settings.h"

namespace gridmoor {

struct FrozenRun {
    TSettings Settings;
    unsigned Seed;
    std::vector<uint64_t> Hashes;  // one per game, played in a row on one seeded stream
};

// Recorded from the straightforward move choice, before any speed-up.
inline const FrozenRun FrozenRuns[] = {
    {{32, 32, 6, {ptCOM2, ptCOM2}, htNone, btCross},
     1,
     {0x685e4ff851a3bc2eULL, 0x126402a76bb396bfULL}},
    {{32, 64, 8, {ptCOM2, ptCOM2}, htNone, btCross}, 11, {0x8f1e831d7cea4ca5ULL}},
    {{16, 16, 4, {ptCOM1, ptCOM2}, htNone, btCircle},
     2,
     {0xbc218ff54ed0742bULL, 0x4a424d9c6f31cf31ULL, 0x48fa8d77bed14885ULL}},
    {{20, 40, 5, {ptCOM2, ptCOM1}, htNone, btCross},
     3,
     {0x200c21fd47890410ULL, 0x1bfc2c2628b286c0ULL}},
    {{32, 32, 6, {ptCOM1, ptCOM1}, htNone, btCross},
     4,
     {0x76a984c6b9a834efULL, 0x012953ed45eb5515ULL, 0x9af2aea9c998abb1ULL}},
    {{16, 64, 7, {ptCOM2, ptCOM2}, htNone, btCircle}, 5, {0x2018e066b0741af5ULL}},
    {{24, 17, 8, {ptCOM1, ptCOM2}, htNone, btCross}, 6, {0x0ddf2495e7cf1ba5ULL}},
    {{32, 64, 8, {ptCOM1, ptCOM1}, htNone, btCross},
     7,
     {0x90dbc2344856b5bfULL, 0xaca01b860f09bb25ULL}},
    {{32, 32, 4, {ptCOM2, ptCOM2}, htNone, btCircle},
     8,
     {0x4ed3fd3fd9ab5876ULL, 0x82d0d86254239ea7ULL}},
};

}  // namespace gridmoor
