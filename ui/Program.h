// The program entry, kept apart from main() so the tests can run it.
#pragma once

namespace gridmoor {

// Creates the three forms in their order: the main window (whose create
// event reads the settings and sets up the first game), then the About box
// and the Options dialog, hidden.
void CreateForms();

// Initialises the application, creates the forms, runs the event loop and
// tears the forms down; an Exception escaping is shown in the error box.
// Always returns 0.
int RunProgram(int& argc, char** argv);

}  // namespace gridmoor
