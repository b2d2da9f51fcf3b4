#include "ui/ProgramCommandLine.h"

namespace gridmoor {

TCommandLine CommandLine;

}  // namespace gridmoor
