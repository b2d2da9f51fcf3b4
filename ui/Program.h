// The program entry, kept apart from main() so the tests can run it.
#pragma once

#include <functional>
#include <string>

#include "ui/ProgramCommandLine.h"

namespace gridmoor {

// Opens the game record named on the command line in the window, an error in the standard
// box; RunProgram calls it once the event loop runs. The tests put their own in its place.
extern std::function<void(const std::string& fileName)> OpenRecordArgument;

// Creates the three forms in their order: the main window (whose create
// event reads the settings and sets up the first game), then the About box
// and the Options dialog, hidden.
void CreateForms();

// Answers --help and --version on stdout (status 0) and a bad command line with the usage on
// stderr (status 2) before any display is opened. Otherwise initialises the application,
// creates the forms, runs the event loop and tears the forms down, an Exception escaping
// shown in the error box, and returns 0.
int RunProgram(int& argc, char** argv);

}  // namespace gridmoor
