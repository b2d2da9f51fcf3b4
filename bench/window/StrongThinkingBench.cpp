// How the window answers while the strong level thinks for 10 seconds: the
// board is asked to repaint every 5 ms, as an animation would, and the longest
// gap between two paint events is measured, with the time from the end of the
// search to its move on the board and the time New takes to drop a search.
// Built with the benchmarks, run by hand: gridmoor_bench_strong_thinking [runs].
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/window/BenchWindow.h"
#include "game/GameState.h"
#include "platform/Application.h"
#include "platform/PaintBox.h"
#include "ui/Program.h"
#include "ui/StrongLevel.h"
#include "ui/Unit1.h"

namespace {

using namespace gridmoor;
using namespace gridmoor::bench;

void WaitUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!OpenBenchWindow(dir,
                         "SizeY=20\nSizeX=20\nConnectLength=5\nPlayerType0=0\nPlayerType1=0\n"))
        return 1;
    TPaintWatch watch;
    QTimer animation;
    AnimateBoard(watch, animation);
    Form1->StrongLevel()->StrongTimeClick(10000);

    std::printf("run  search ms  paints  longest paint gap ms  search end to move ms\n");
    for (int run = 0; run < runs; ++run) {
        Form1->New1Click(nullptr);
        Form1->HumanMove(9, 9);
        Form1->HumanMove(10, 10);
        Form1->HumanMove(9, 11);
        watch.Reset();
        Form1->StrongLevel()->SwitchtoStrong1Click();  // Circle's seat, to move
        const TClock::time_point start = TClock::now();
        WaitUntil([] { return Game.MoveCount == 4 && !Form1->StrongLevel()->Thinking(); });
        WaitUntil([&watch] { return watch.MoveShown != TClock::time_point{}; });
        const double endToMove = Ms(watch.MoveShown - Form1->StrongLevel()->Search().FinishedAt());
        std::printf("%3d  %9.0f  %6d  %20.1f  %21.1f\n", run + 1,
                    Ms(Form1->StrongLevel()->Search().FinishedAt() - start), watch.Paints,
                    watch.LongestGapMs, endToMove);
        Form1->StepBack1Click(nullptr);  // Circle human again for the next run
    }

    // New in the middle of a search: how long the window waits for it to stop.
    Form1->New1Click(nullptr);
    Form1->HumanMove(9, 9);
    Form1->StrongLevel()->SwitchtoStrong1Click();
    WaitUntil([] { return Form1->StrongLevel()->Thinking(); });
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const TClock::time_point before = TClock::now();
    Form1->New1Click(nullptr);
    std::printf("New during a search returned in %.1f ms\n", Ms(TClock::now() - before));

    animation.stop();
    Application.DestroyForms();
    return 0;
}
