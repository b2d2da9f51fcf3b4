// The command line of the running program, as Qt left it: the window's create
// event reads its settings file and seed. Empty outside RunProgram.
#pragma once

#include "ui/CommandLine.h"

namespace gridmoor {

extern TCommandLine CommandLine;

}  // namespace gridmoor
