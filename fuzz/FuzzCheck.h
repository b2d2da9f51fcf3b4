// How a fuzz target reports a check that does not hold: the check's words (and what it was
// looking at) on stderr, then abort, which libFuzzer records as a crash with its input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace gridmoor::fuzz {

inline void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

inline void Check(bool condition, const char* what, std::string_view detail) {
    if (condition) return;
    std::fprintf(stderr, "check failed: %s; '%.*s'\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

}  // namespace gridmoor::fuzz
