// The search's own generator (splitmix64): its keys and draws never touch the
// run time's generator, which the computer levels draw from.
#pragma once

#include <cstdint>

namespace gridmoor {

class TSearchRandom {
public:
    explicit TSearchRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    uint64_t state_;
};

}  // namespace gridmoor
