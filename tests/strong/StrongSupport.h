// What the tests of the strong level in the window share: searches bounded by
// nodes alone or by nothing but a drop, its moves foretold by a searcher of
// the test's own, and what the window shows of it.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "game/GameState.h"
#include "levels/SearchPosition.h"
#include "platform/PaintBox.h"
#include "search/Searcher.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/StrongLevel.h"
#include "ui/Unit1.h"

namespace gridmoor::test {

// A few thousand positions: a search that repeats exactly and ends in milliseconds.
constexpr TSearchLimits QuickSearch{0, 3000, 0};

inline void UseQuickSearches() {
    StrongLimits = [](int64_t) { return QuickSearch; };
}

// A search that only a drop ends, on any machine: no node limit, and a time
// limit no test waits for.
inline void UseEndlessSearches() {
    StrongLimits = [](int64_t) { return TSearchLimits{600000, 0, 0}; };
}

// The window's strong moves foretold: a searcher of the test's own, asked what
// the window's was asked and in the same order, learns the same and answers
// the same. Made together with the window, whose searcher starts cold.
class TStrongForesight {
public:
    // The strong level's move for the position on the board.
    TCellPos Next() {
        TSearchPosition position;
        PositionOfGame(position);
        return MoveFor(position);
    }
    TCellPos MoveFor(const TSearchPosition& position) {
        const TSearchResult result = searcher_.Think(position, QuickSearch, nullptr);
        return {result.Move.Row, result.Move.Col};
    }

private:
    TSearcher searcher_;
};

// What assistive technology reads of the board: busy while the strong level thinks.
inline bool BoardBusy() {
    return QAccessible::queryAccessibleInterface(Form1->PaintBox1)->state().busy;
}

// What the player sees of it: the status line says so and the board shows the busy pointer.
inline bool ShowsThinking() {
    return StatusText() == ThinkingText && Form1->PaintBox1->cursor().shape() == Qt::BusyCursor &&
           BoardBusy();
}

// The mark beside the menu bar, its words whole as a screen reader hears them, while shown (a
// narrow bar may show them shortened); the empty text while hidden.
inline QString StrongMark() {
    const QLabel* mark = Form1->StrongLevel()->StrongSeats1;
    return mark->isVisible() ? QAccessible::queryAccessibleInterface(const_cast<QLabel*>(mark))
                                   ->text(QAccessible::Name)
                             : QString();
}

// Picks Tools > Strong Seats > Cross (tile 0) or Circle (tile 1) with the mouse, as a person
// does, and gives activation back to the main window as Choose does.
inline bool ChooseStrongSeat(int tile) {
    QMenu* seats = Form1->StrongLevel()->StrongSeatsMenu1;
    QAction* item = Form1->StrongLevel()->StrongSeatItems1[tile];
    if (!ClickMenuItem(Form1->Tools1, seats->menuAction()) ||
        !QTest::qWaitFor([seats] { return seats->isVisible(); })) {
        return false;
    }
    QTest::mouseClick(seats, Qt::LeftButton, Qt::NoModifier, seats->actionGeometry(item).center());
    if (!QTest::qWaitFor([] { return !Form1->Tools1->isVisible(); })) return false;
    Form1->activateWindow();
    return QTest::qWaitForWindowActive(Form1);
}

// The check marks of Strong Seats as the menu shows them: "Cross Circle", "Cross", "".
inline QString CheckedSeats() {
    QStringList checked;
    for (const QAction* item : Form1->StrongLevel()->StrongSeatItems1) {
        if (item->isChecked()) checked << item->text();
    }
    return checked.join(' ');
}

}  // namespace gridmoor::test
