// The engine's default seed. Managers start several engines in the same
// second, so the seed mixes a finer clock with the process id: engines started
// together play different games.
#pragma once

#include <cstdint>

namespace gridmoor {

// Every bit of both inputs reaches every bit of the seed.
unsigned MixSeed(uint64_t nanoseconds, uint64_t processId);

// MixSeed of the real-time clock and this process.
unsigned EngineSeed();

}  // namespace gridmoor
