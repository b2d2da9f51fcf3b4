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

#include "game/GameState.h"
#include "platform/Application.h"
#include "platform/PaintBox.h"
#include "ui/Program.h"
#include "ui/StrongLevel.h"
#include "ui/Unit1.h"

namespace {

using namespace gridmoor;
using TClock = std::chrono::steady_clock;

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The paint events of the board, and when the board first showed the strong move.
class TPaintWatch : public QObject {
public:
    TClock::time_point Last;
    double LongestGapMs = 0;
    int Paints = 0;
    int32_t MovesBefore = 0;
    TClock::time_point MoveShown;

    void Reset() {
        Last = TClock::now();
        LongestGapMs = 0;
        Paints = 0;
        MovesBefore = Game.MoveCount;
        MoveShown = {};
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const TClock::time_point now = TClock::now();
            LongestGapMs = std::max(LongestGapMs, Ms(now - Last));
            Last = now;
            ++Paints;
            if (Game.MoveCount > MovesBefore && MoveShown == TClock::time_point{}) MoveShown = now;
        }
        return false;
    }
};

void WaitUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString settings = dir.filePath("bench.INI");
    qputenv("GRIDMOOR_SETTINGS", settings.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write("[OPTIONS]\nSizeY=20\nSizeX=20\nConnectLength=5\nPlayerType0=0\nPlayerType1=0\n");
    file.close();

    Application.SetTitle("Gridmoor");
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();
    TPaintWatch watch;
    Form1->PaintBox1->installEventFilter(&watch);
    QTimer animation;
    QObject::connect(&animation, &QTimer::timeout, [] { Form1->PaintBox1->update(); });
    animation.start(5);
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
