/*
 * Saves one picture of the running program and then closes its window, steered by environment
 * variables. A repeating timer checks the conditions in turn: window exposed, enough moves played,
 * extra wait over, review ready if asked for. The tick that finds all of them met stops the timer,
 * takes the picture, saves it and closes the window.
 */
#include "ui/ScreenshotHook.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "ui/BoardZoom.h"
#include "ui/HintReason.h"
#include "ui/MoveReasonText.h"

namespace gridmoor {

namespace {

bool WindowOnScreen(const QWidget& window) {
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
}

// The hint, its tooltip, and the screen around the window once the tooltip is up.
QPixmap HintPicture(const TScreenshotWindow& window) {
    window.Hint();
    const QRect cell = CellSquare(Game.HintCell);
    // The long display time, 60000 ms, keeps the tooltip up until the screen is grabbed.
    QToolTip::showText(window.Board->mapToGlobal(cell.center()), MoveReasonText(HintReason),
                       window.Board, cell, 60000);
    // At most 20 rounds of up to 25 ms each, so that the tooltip is shown and painted before the
    // grab.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 25);
    const QRect area = window.Window->frameGeometry();
    return window.Window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// The screen around both windows, once the review's has been painted.
QPixmap ReviewPicture(const TScreenshotWindow& window, QWidget& review) {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 25);
    const QRect area = window.Window->frameGeometry().united(review.frameGeometry());
    return window.Window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

}  // namespace

void InstallScreenshotHook(const TScreenshotWindow& window) {
    const QString fileName = qEnvironmentVariable("GRIDMOOR_SCREENSHOT");
    if (fileName.isEmpty() || window.Window == nullptr) {
        return;
    }
    const int moves = qEnvironmentVariableIntValue("GRIDMOOR_SCREENSHOT_MOVES");
    const bool hint = qEnvironmentVariableIntValue("GRIDMOOR_SCREENSHOT_HINT") == 1;
    const bool review = qEnvironmentVariableIntValue("GRIDMOOR_SCREENSHOT_REVIEW") == 1;
    const int waitMs = qEnvironmentVariableIntValue("GRIDMOOR_SCREENSHOT_WAIT");
    // Owned by the window, so the timer goes when the window does.
    auto* poll = new QTimer(window.Window);
    poll->setInterval(50);
    // The settings are captured by value because the ticks come after this function has returned;
    // waited keeps its value from tick to tick.
    QObject::connect(poll, &QTimer::timeout, window.Window, [=, waited = 0]() mutable {
        if (!WindowOnScreen(*window.Window) || Game.MoveCount < moves) {
            return;
        }
        // Counts ticks, not clock time: with a wait of 120, three ticks bring waited to 50, 100
        // and 150, and the fourth goes on.
        if (waited < waitMs) {
            waited += poll->interval();
            return;
        }
        QWidget* reviewed = review ? window.Review() : nullptr;
        // Not ready yet, so the next tick asks again.
        if (review && reviewed == nullptr) {
            return;
        }
        // Stopped before the picture, since both picture functions process events and another tick
        // could start a second one meanwhile.
        poll->stop();
        // The review wins when a hint is asked for too.
        const QPixmap picture = reviewed != nullptr ? ReviewPicture(window, *reviewed)
                                : hint              ? HintPicture(window)
                                                    : window.Window->grab();
        if (!picture.save(fileName, "PNG")) {
            std::fprintf(stderr, "gridmoor: cannot save %s\n", qPrintable(fileName));
        }
        // Closes even when saving failed.
        window.Window->close();
    });
    poll->start();
}

}  // namespace gridmoor
