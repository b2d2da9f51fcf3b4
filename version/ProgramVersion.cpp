/*
 * Joins program name, space, version and line end into one string.
 */
#include "version/ProgramVersion.h"

namespace gridmoor {

std::string VersionText(std::string_view program) {
    return std::string(program) + " " + GRIDMOOR_VERSION + "\n";
}

}  // namespace gridmoor
