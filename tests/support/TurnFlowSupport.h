// Helpers for the turn-flow tests: the window's timer left to tick, the texts the status line
// shows, the squares of the board picture, and a move choice foretold from a seed.
#pragma once

#include <QImage>
#include <QMenu>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <utility>

#include "ai/ChooseMove.h"
#include "game/GameState.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

namespace gridmoor::test {

// Picks a menu item with the mouse (ClickMenuItem). The offscreen platform
// leaves the closed menu as the active window, where a desktop gives
// activation back to the main window; it is given back here, so that the
// function keys pressed afterwards reach the main window.
inline bool Choose(QMenu* menu, QAction* item) {
    if (!ClickMenuItem(menu, item)) {
        return false;
    }
    if (Form1 == nullptr || !Form1->isVisible()) {
        return true;  // "Quit" closed it
    }
    Form1->activateWindow();
    return QTest::qWaitForWindowActive(Form1);
}

// A function key pressed in the main window, with `modifiers` held. Where a
// closed box or menu left no window active (the offscreen platform gives
// activation back to nobody, a desktop to the main window), the main window is
// activated first.
inline bool PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (!Form1->isActiveWindow()) {
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1)) {
            return false;
        }
    }
    QTest::keyClick(Form1, key, modifiers);
    return true;
}

// Lets `count` ticks of the window's own timer pass; each counted tick has
// been handled by the window first. False if they do not come.
inline bool LetTicksPass(int count) {
    int ticks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(Form1->Timer1, &QTimer::timeout, [&ticks] { ++ticks; });
    const bool passed = QTest::qWaitFor([&ticks, count] { return ticks >= count; }, 5000);
    QObject::disconnect(counting);
    return passed;
}

// Every text the status line shows while this object lives, in order.
class StatusTexts {
public:
    StatusTexts() {
        connection_ = QObject::connect(Form1->StatusBar1, &QStatusBar::messageChanged,
                                       [this](const QString& text) { texts_ << text; });
    }
    ~StatusTexts() { QObject::disconnect(connection_); }
    StatusTexts(const StatusTexts&) = delete;
    StatusTexts& operator=(const StatusTexts&) = delete;

    const QStringList& Shown() const { return texts_; }

private:
    QMetaObject::Connection connection_;
    QStringList texts_;
};

// The 16 by 16 square of a cell in the last rendering.
inline QImage Square(int row, int col) {
    return BackBuffer.copy(col * 16, row * 16, 16, 16).convertToFormat(QImage::Format_RGB32);
}

// The picture of a tile code, as drawn plain or as a marker (each channel v
// becomes 255 - v).
inline QImage TilePicture(int32_t code, bool marked) {
    QImage picture = TileBitmap[code].convertToFormat(QImage::Format_RGB32);
    if (marked) {
        picture.invertPixels();
    }
    return picture;
}

// Whether the cell's square shows the tile it holds, plain or marked.
inline bool ShowsItsTile(int row, int col, bool marked) {
    return Square(row, col) == TilePicture(Game.Board[row][col], marked);
}

// The cell `level` chooses in the present position when the generator is
// seeded with `seed`. The generator is seeded again afterwards, so that the
// window's own choice draws the same numbers; the position is left as it was.
inline TCellPos ForetoldChoice(int32_t level, unsigned seed) {
    std::srand(seed);
    const TCellPos cell = ChooseMove(level);
    std::srand(seed);
    return cell;
}

}  // namespace gridmoor::test
