#include "engine/EngineSeed.h"

#include <unistd.h>

#include <ctime>

namespace gridmoor {

unsigned MixClockAndProcess(uint64_t nanoseconds, uint64_t processId) {
    // An odd multiplier spreads neighbouring process ids over all 64 bits, so
    // they do not cancel against neighbouring instants; the fold keeps the
    // seconds in the 32 bits srand takes.
    const uint64_t mixed = nanoseconds ^ (processId * 0x9E3779B97F4A7C15ULL);
    return static_cast<unsigned>(mixed ^ (mixed >> 32));
}

unsigned ClockAndProcessSeed() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const uint64_t nanoseconds =
        static_cast<uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<uint64_t>(now.tv_nsec);
    return MixClockAndProcess(nanoseconds, static_cast<uint64_t>(::getpid()));
}

}  // namespace gridmoor
