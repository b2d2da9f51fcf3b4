// What the tests of the strong level in the window share: searches bounded by
// nodes alone or by nothing but a drop, its moves foretold by a searcher of
// the test's own, and what the window shows of it.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>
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

// The mark beside the menu bar: its text while shown, the empty text while hidden.
inline QString StrongMark() {
    const QLabel* mark = Form1->StrongLevel()->StrongSeats1;
    return mark->isVisible() ? mark->text() : QString();
}

}  // namespace gridmoor::test
