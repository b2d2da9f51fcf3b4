#include "ui/ScreenshotHook.h"

#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "game/GameState.h"
#include "ui/Unit1.h"

namespace gridmoor {

namespace {

bool WindowOnScreen() {
    return Form1 != nullptr && Form1->windowHandle() != nullptr &&
           Form1->windowHandle()->isExposed();
}

}  // namespace

void InstallScreenshotHook() {
    const QString fileName = qEnvironmentVariable("GRIDMOOR_SCREENSHOT");
    if (fileName.isEmpty() || Form1 == nullptr) {
        return;
    }
    const int moves = qEnvironmentVariableIntValue("GRIDMOOR_SCREENSHOT_MOVES");
    auto* poll = new QTimer(Form1);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, Form1, [poll, fileName, moves] {
        if (!WindowOnScreen() || Game.MoveCount < moves) {
            return;
        }
        poll->stop();
        if (!Form1->grab().save(fileName, "PNG")) {
            std::fprintf(stderr, "gridmoor: cannot save %s\n", qPrintable(fileName));
        }
        Form1->close();
    });
    poll->start();
}

}  // namespace gridmoor
