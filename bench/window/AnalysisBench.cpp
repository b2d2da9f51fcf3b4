// How the window answers while Analyse thinks about a 32 by 64 board: the board
// is asked to repaint every 5 ms, as an animation would, and the longest gap
// between two paint events is measured over a few seconds of analysis, with
// the time a move takes to return while the analysis of the position before it
// runs (the old search dropped, the new one handed its position) and how far the
// analysis got. Built with the benchmarks, run by hand:
// gridmoor_bench_analysis [runs] [seconds per run].
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/window/BenchWindow.h"
#include "game/GameState.h"
#include "platform/Application.h"
#include "platform/PaintBox.h"
#include "ui/Analysis.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

namespace {

using namespace gridmoor;
using namespace gridmoor::bench;

void RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!OpenBenchWindow(dir,
                         "SizeY=32\nSizeX=64\nConnectLength=5\nPlayerType0=0\nPlayerType1=0\n"))
        return 1;
    TPaintWatch watch;
    QTimer animation;
    AnimateBoard(watch, animation);
    TAnalysis& analysis = *Form1->Analysis();
    analysis.Analyse1->trigger();

    std::printf("run  moves  paints  longest paint gap ms  move returned in ms  words\n");
    Form1->HumanMove(16, 32);
    for (int run = 0; run < runs; ++run) {
        watch.Reset();
        RunEventsFor(seconds * 1000);
        const double gap = watch.LongestGapMs;
        const int paints = watch.Paints;
        const QString words = analysis.Analysis1->accessibleName();
        // A quiet move beside the others, played while the analysis thinks.
        const int32_t moves = Game.MoveCount;
        const TClock::time_point before = TClock::now();
        Form1->HumanMove(16 + (run % 2 == 0 ? 1 : -1) * (run / 2 + 1), 32 + run % 3 - 1);
        const double moveMs = Ms(TClock::now() - before);
        std::printf("%3d  %5d  %6d  %20.1f  %19.2f  %s\n", run + 1, moves, paints, gap, moveMs,
                    qPrintable(words));
    }

    animation.stop();
    Application.DestroyForms();
    return 0;
}
