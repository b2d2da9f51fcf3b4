/*
 * Supplies the compiled-in GRIDMOOR_VERSION, alone or appended to a copy of the program's name.
 */
#include "version/ProgramVersion.h"

namespace gridmoor {

std::string_view ProgramVersion() { return GRIDMOOR_VERSION; }

std::string VersionText(std::string_view program) {
    std::string text(program);
    return text.append(" ").append(ProgramVersion()).append("\n");
}

}  // namespace gridmoor
