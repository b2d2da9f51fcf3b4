// "Dead-Board Notice": in a game that can only end full, the note comes once,
// at the move after which no line can be completed, without a modal box and
// outside the status line; off, nothing comes; the game still ends full.
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <vector>

#include "game/DeadBoard.h"
#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/support/FullBoards.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// The note as a person sees it: the visible label over the board.
QLabel* VisibleNote() {
    for (QLabel* label : Form1->PaintBox1->findChildren<QLabel*>()) {
        if (label->isVisible()) return label;
    }
    return nullptr;
}

}  // namespace

class DeadBoardNoticeTest : public WindowTest {
    Q_OBJECT

private slots:
    void theNoteComesOnceAtTheDeadMove_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void theNoteComesOnceAtTheDeadMove() {
        QFETCH(bool, on);
        QVERIFY(StartTwoPeople(16, 16, 4));
        QVERIFY(!Form1->ViewMarks()->DeadBoardNotice1->isChecked());
        if (on) QVERIFY(ClickMenuItem(Form1->View1, Form1->ViewMarks()->DeadBoardNotice1));
        QCOMPARE(Form1->ViewMarks()->DeadBoardNotice1->isChecked(), on);

        ModalBoxAnswer ok("OK");
        int notes = 0;
        int deadFrom = -1;
        for (const TCellPos cell : PatternGame(16)) {
            const bool noteBefore = VisibleNote() != nullptr;
            ClickCell(cell.Row, cell.Col);
            if (Game.Outcome != goPlaying) break;
            if (deadFrom < 0 && BoardIsDead()) deadFrom = Game.MoveCount;
            QLabel* note = VisibleNote();
            if (note != nullptr && !noteBefore) {
                ++notes;
                QCOMPARE(Game.MoveCount, deadFrom);
                QCOMPARE(note->text(), QString("Neither side can complete a line of 4 any more."));
                QVERIFY(StatusText().endsWith(" to play !"));
                QVERIFY(!ok.Answered());
            }
            // The note goes with the next move.
            if (note != nullptr) QCOMPARE(Game.MoveCount, deadFrom);
        }
        QVERIFY(deadFrom > 0 && deadFrom < 256);
        QCOMPARE(notes, on ? 1 : 0);
        // The game still ends as before: the full board is a draw, in its box.
        QCOMPARE(Game.Outcome, goDrawn);
        QCOMPARE(ok.Count(), 1);
        QCOMPARE(ok.Text(), QString("It's a draw!"));

        if (on) {
            // A new game may have the note once more; the choice was kept.
            QVERIFY(ClickMenuItem(Form1->Game1, Form1->New1));
            StopWindow();
            QVERIFY(StartWindow(settings_->FilePath()));
            QVERIFY(Form1->ViewMarks()->DeadBoardNotice1->isChecked());
        }
    }
};

QTEST_MAIN(DeadBoardNoticeTest)
#include "DeadBoardNoticeTest.moc"
