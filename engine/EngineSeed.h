// The engine's default seed. Managers start several engines in the same
// second, so the seed mixes a finer clock with the process id: engines started
// together play different games.
#pragma once

#include <cstdint>

namespace gridmoor {

// The seed of a process started at the real time `nanoseconds`.
unsigned MixClockAndProcess(uint64_t nanoseconds, uint64_t processId);

// MixClockAndProcess of the real-time clock now and this process.
unsigned ClockAndProcessSeed();

}  // namespace gridmoor
