/*
 * Polls from a timer until the window is exposed and enough moves are played, then saves one PNG
 * and closes the window. The picture is either the window alone or, with a hint, a grab of the
 * screen.
 */
#include "ui/ScreenshotHook.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <cstdio>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "ui/BoardZoom.h"
#include "ui/MoveReasonText.h"
#include "ui/Unit1.h"

namespace gridmoor {

namespace {

bool WindowOnScreen() {
    return Form1 != nullptr && Form1->windowHandle() != nullptr &&
           Form1->windowHandle()->isExposed();
}

// The hint, its tooltip, and the screen around the window once the tooltip is up.
QPixmap HintPicture() {
    Form1->Hint1Click(nullptr);
    // Read after the hint click, which is what sets the cell and its reason.
    const QRect cell = CellSquare(Game.HintCell);
    QToolTip::showText(Form1->PaintBox1->mapToGlobal(cell.center()), MoveReasonText(HintReason),
                       Form1->PaintBox1, cell, 60000);
    // Lets the tooltip appear and paint: 20 rounds of at most about 25 ms, so roughly half a
    // second.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 25);
    const QRect area = Form1->frameGeometry();
    return Form1->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

}  // namespace

void InstallScreenshotHook() {
    const QString fileName = qEnvironmentVariable("GRIDMOOR_SCREENSHOT");
    if (fileName.isEmpty() || Form1 == nullptr) {
        return;
    }
    // An unset or non-numeric value reads as 0, so the exposed window is enough.
    const int moves = qEnvironmentVariableIntValue("GRIDMOOR_SCREENSHOT_MOVES");
    const bool hint = qEnvironmentVariableIntValue("GRIDMOOR_SCREENSHOT_HINT") == 1;
    auto* poll = new QTimer(Form1);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, Form1, [poll, fileName, moves, hint] {
        if (!WindowOnScreen() || Game.MoveCount < moves) {
            return;
        }
        // Stopped first, because HintPicture processes events and another timeout could otherwise
        // start a second picture.
        poll->stop();
        const QPixmap picture = hint ? HintPicture() : Form1->grab();
        if (!picture.save(fileName, "PNG")) {
            std::fprintf(stderr, "gridmoor: cannot save %s\n", qPrintable(fileName));
        }
        Form1->close();
    });
    poll->start();
}

}  // namespace gridmoor
