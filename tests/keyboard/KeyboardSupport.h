// Keys on the board as a player presses them: to the widget that has the
// keyboard focus in the main window, the main window itself when none has.
#pragma once

#include <QApplication>
#include <QtTest>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/support/TurnFlowSupport.h"
#include "ui/KeyboardCursor.h"
#include "ui/Unit1.h"

namespace gridmoor::test {

inline TKeyboardCursor& Cursor() { return *Form1->KeyboardCursor1; }

// False if the main window could not be made active.
inline bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (!Form1->isActiveWindow()) {
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1)) return false;
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && Form1->isAncestorOf(focus) ? focus : Form1, key, modifiers);
    return true;
}

inline bool PressTimes(Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) {
        if (!Press(key)) return false;
    }
    return true;
}

// Takes a shown cursor to `cell` from the top-left corner, with Page Up, Home and the arrows.
inline bool WalkTo(TCellPos cell) {
    return Press(Qt::Key_PageUp) && Press(Qt::Key_Home) && PressTimes(Qt::Key_Down, cell.Row) &&
           PressTimes(Qt::Key_Right, cell.Col) && Cursor().Cell() == cell;
}

}  // namespace gridmoor::test
