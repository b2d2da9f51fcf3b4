// The accessibility events the window sends as the game goes on, seen
// in-process by an update handler. Qt hands events to a handler only while
// a bridge is active, so this runs on the xcb platform under Xvfb with the
// desktop's accessibility bus up and enabled (with-accessibility-bus).
#include <QAccessible>
#include <QtTest>
#include <vector>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/keyboard/KeyboardSupport.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// Focus and name changes on the board and the status line, as
// "Focus row 9, column 11, empty", "Focus board" or "Status Circle to play !".
QStringList Seen;

void Note(QAccessibleEvent* event) {
    if (event->type() == QAccessible::StateChanged && Form1 != nullptr &&
        event->object() == Form1->PaintBox1 &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().busy) {
        Seen << QString("Busy %1").arg(event->accessibleInterface()->state().busy);
        return;
    }
    if (event->type() != QAccessible::Focus && event->type() != QAccessible::NameChanged) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    const QString name = iface != nullptr ? iface->text(QAccessible::Name) : QString();
    if (Form1 != nullptr && event->object() == Form1->PaintBox1) {
        const QString type = event->type() == QAccessible::Focus ? "Focus " : "NameChanged ";
        Seen << type + (event->child() < 0 ? QString("board") : name);
    } else if (Form1 != nullptr && event->object() == Form1->StatusBar1 &&
               event->type() == QAccessible::NameChanged) {
        Seen << "Status " + name;
    }
}

QStringList BoardOnly(const QStringList& seen) {
    QStringList board;
    for (const QString& line : seen) {
        if (!line.startsWith("Status ")) board << line;
    }
    return board;
}

}  // namespace

class BoardEventsTest : public WindowTest {
    Q_OBJECT

    QAccessible::UpdateHandler previous_ = nullptr;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        previous_ = QAccessible::installUpdateHandler(Note);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(previous_); }

    // Each move, the computer's too, takes the focus to its cell and sends its new name;
    // so does a hint; the status line sends its texts; the mouse gives the focus back.
    void focusAndNamesFollowTheGame() {
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"PlayerType0", ptHuman},
                                 {"PlayerType1", ptCOM1},
                                 {"HintType", htCOM1}}));
        Seen.clear();
        QVERIFY(Press(Qt::Key_Down));
        QVERIFY(Press(Qt::Key_Right));
        QCOMPARE(Seen,
                 QStringList({"Focus row 9, column 9, empty", "Focus row 9, column 10, empty"}));

        Seen.clear();
        QVERIFY(Press(Qt::Key_Space));
        QTRY_COMPARE(Game.MoveCount, 2);
        QTRY_VERIFY(Seen.contains("Status Cross to play !"));
        const TCellPos reply = Game.Moves[1];
        const QString replyName =
            QString("row %1, column %2, circle, last move").arg(reply.Row + 1).arg(reply.Col + 1);
        // The human's move (the cursor is on it already), then the reply, whose
        // rendering renames its cell and the one that is no longer the last move.
        const QStringList board = BoardOnly(Seen);
        QCOMPARE(board.mid(0, 3), QStringList({"Focus row 9, column 10, cross, last move",
                                               "NameChanged row 9, column 10, cross, last move",
                                               "Focus " + replyName}));
        QStringList renamed = board.mid(3);
        renamed.sort();
        QStringList expected{"NameChanged " + replyName, "NameChanged row 9, column 10, cross"};
        expected.sort();
        QCOMPARE(renamed, expected);
        QCOMPARE(Seen.filter("Status "),
                 QStringList({"Status Circle to play !", "Status Computer is thinking...",
                              "Status Cross to play !"}));

        Seen.clear();
        QVERIFY(Press(Qt::Key_F4));
        const TCellPos hint = Game.HintCell;
        const QString hintName =
            QString("row %1, column %2, empty, hint, COM1: a random cell next to a tile")
                .arg(hint.Row + 1)
                .arg(hint.Col + 1);
        QCOMPARE(BoardOnly(Seen), QStringList({"Focus " + hintName, "NameChanged " + hintName}));

        Seen.clear();
        QTest::mouseMove(Form1->PaintBox1, CellCentre(0, 0));
        QTRY_COMPARE(Seen, QStringList({"Focus board"}));
    }

    // The board turns busy while the strong level thinks, and back when New drops the search.
    void boardIsBusyWhileTheStrongLevelThinks() {
        UseEndlessSearches();
        QVERIFY(StartWithStrongSeats(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptCOM2}},
            false, true));
        Seen.clear();
        ClickCell(8, 8);
        QTRY_VERIFY(Seen.contains("Busy 1"));
        QVERIFY(Seen.contains("Status Computer is thinking..."));
        QVERIFY(!Seen.contains("Busy 0"));
        QVERIFY(Press(Qt::Key_F2));
        QTRY_VERIFY(Seen.contains("Busy 0"));
    }
};

QTEST_MAIN(BoardEventsTest)
#include "BoardEventsTest.moc"
