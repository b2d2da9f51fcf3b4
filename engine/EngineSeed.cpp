#include "engine/EngineSeed.h"

#include <unistd.h>

#include <ctime>

namespace gridmoor {

namespace {

// The finaliser of splitmix64: a bijection that spreads each input bit.
uint64_t Spread(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

unsigned MixSeed(uint64_t nanoseconds, uint64_t processId) {
    const uint64_t mixed = Spread(nanoseconds ^ Spread(processId + 0x9E3779B97F4A7C15ULL));
    return static_cast<unsigned>(mixed ^ (mixed >> 32));
}

unsigned EngineSeed() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const uint64_t nanoseconds =
        static_cast<uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<uint64_t>(now.tv_nsec);
    return MixSeed(nanoseconds, static_cast<uint64_t>(::getpid()));
}

}  // namespace gridmoor
