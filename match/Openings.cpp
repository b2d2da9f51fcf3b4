#include "match/Openings.h"

#include "records/CentralOpening.h"

namespace gridmoor {

uint64_t MixSeed(uint64_t seed, uint64_t a, uint64_t b) {
    uint64_t state = seed;
    uint64_t mixed = SplitMix(state);
    state = mixed ^ a;
    mixed = SplitMix(state);
    state = mixed ^ b;
    return SplitMix(state);
}

// Game numbers go in as odd values here and as even ones in RandomOpening, so the two never mix
// the same inputs. The shift by 33 keeps the top 31 bits.
uint32_t EngineSeed(uint64_t matchSeed, int32_t game, int32_t engine) {
    return static_cast<uint32_t>(
        MixSeed(matchSeed, 2u * static_cast<uint64_t>(game) + 1, static_cast<uint64_t>(engine)) >>
        33);
}

TOpening RandomOpening(uint64_t matchSeed, int32_t index, int32_t stones, int32_t sizeY,
                       int32_t sizeX) {
    uint64_t state = MixSeed(matchSeed, 2u * static_cast<uint64_t>(index), 0);
    return {CentralOpening(state, stones, sizeY, sizeX)};
}

}  // namespace gridmoor
