// A hook for the screenshot script: with GRIDMOOR_SCREENSHOT=<file.png> set,
// the program saves a picture of its main window and closes it once the
// window is on screen and GRIDMOOR_SCREENSHOT_MOVES moves (default 0) have
// been played. With GRIDMOOR_SCREENSHOT_HINT=1 as well, it first asks for a
// hint and shows the hinted cell's tooltip, and saves the part of the screen
// that holds the window and the tooltip. With GRIDMOOR_SCREENSHOT_REVIEW=1, it
// opens Review Game, waits for its searches, shows its first marked move and
// saves the part of the screen that holds both windows. GRIDMOOR_SCREENSHOT_WAIT
// (milliseconds, default 0) lets the window go on that long before the picture,
// for Analyse's words. Without GRIDMOOR_SCREENSHOT it does nothing.
#pragma once

#include <functional>

class QWidget;

namespace gridmoor {

// What the hook needs of the main window.
struct TScreenshotWindow {
    QWidget* Window = nullptr;
    QWidget* Board = nullptr;
    std::function<void()> Hint;  // the Hint command
    // Review Game, opened at the first call; its window once its searches have ended and its
    // first marked move is shown, null until then.
    std::function<QWidget*()> Review;
};

void InstallScreenshotHook(const TScreenshotWindow& window);

}  // namespace gridmoor
