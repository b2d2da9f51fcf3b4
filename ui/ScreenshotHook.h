// A hook for the screenshot script: with GRIDMOOR_SCREENSHOT=<file.png> set,
// the program saves a picture of its main window and closes it once the
// window is on screen and GRIDMOOR_SCREENSHOT_MOVES moves (default 0) have
// been played. Without the variable it does nothing.
#pragma once

namespace gridmoor {

void InstallScreenshotHook();

}  // namespace gridmoor
