// What the benchmarks of the window while it thinks share: the window opened on
// a settings file of their own, the board asked to repaint every 5 ms as an
// animation would, and a watch on the board's paint events.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "game/GameState.h"
#include "platform/Application.h"
#include "platform/PaintBox.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

namespace gridmoor::bench {

using TClock = std::chrono::steady_clock;

inline double Ms(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The paint events of the board, and when the board first showed a move made after Reset.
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

// Opens the window on a settings file in `dir` holding `options` (the lines after
// "[OPTIONS]"), with Qt's store there too; false if the file cannot be written.
inline bool OpenBenchWindow(const QTemporaryDir& dir, const char* options) {
    const QString settings = dir.filePath("bench.INI");
    qputenv("GRIDMOOR_SETTINGS", settings.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write("[OPTIONS]\n");
    file.write(options);
    file.close();
    Application.SetTitle("Gridmoor");
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();
    return true;
}

// Watches the board's paints and asks for one every 5 ms.
inline void AnimateBoard(TPaintWatch& watch, QTimer& animation) {
    Form1->PaintBox1->installEventFilter(&watch);
    QObject::connect(&animation, &QTimer::timeout, [] { Form1->PaintBox1->update(); });
    animation.start(5);
}

}  // namespace gridmoor::bench
