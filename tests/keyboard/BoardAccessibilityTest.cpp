// The board as assistive technology reads it, in-process through QAccessible:
// a table as large as the board, cells named by position, tile and markers,
// the focus on the keyboard cursor's cell, the status line and the result box.
// The events sent as the game goes on need an active bridge: tests/desktop.
#include <QAccessible>
#include <QtTest>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/keyboard/KeyboardSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// Qt keeps one interface per object and owns it, so repeated calls give the same pointer, which
// the comparison of a cell's parent with the table relies on, and callers must not delete it.
QAccessibleInterface* BoardTable() {
    return QAccessible::queryAccessibleInterface(Form1->PaintBox1);
}

// Takes zero-based indices, while the names count from 1. A null cell gives a visible placeholder,
// so a comparison fails with a readable text instead of a crash.
QString NameOf(int row, int col) {
    QAccessibleInterface* cell = BoardTable()->tableInterface()->cellAt(row, col);
    return cell != nullptr ? cell->text(QAccessible::Name) : QString("<no cell>");
}

// Whether `iface` or one of its descendants is named `name`.
bool HasNamed(QAccessibleInterface* iface, const QString& name) {
    // A child may come back null; that counts as no match and the search goes on with its
    // siblings.
    if (iface == nullptr) return false;
    if (iface->text(QAccessible::Name) == name) return true;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (HasNamed(iface->child(i), name)) return true;
    }
    return false;
}

}  // namespace

// Each test starts its own game first, because Form1 and Game are shared by all of them.
class BoardAccessibilityTest : public WindowTest {
    Q_OBJECT

private slots:
    void boardIsATableOfItsCells_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        // Both sizes have unequal sides, so exchanged rows and columns cannot pass: at 16 by 20,
        // row 16 is off the board but column 16 is on it.
        QTest::newRow("16 by 20") << 16 << 20;
        QTest::newRow("32 by 64") << 32 << 64;
    }

    void boardIsATableOfItsCells() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QVERIFY(StartOnSettings({{"SizeY", rows}, {"SizeX", cols}}));
        QAccessibleInterface* table = BoardTable();
        QVERIFY(table != nullptr);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QString("Board"));
        QVERIFY(table->tableInterface() != nullptr);
        QCOMPARE(table->tableInterface()->rowCount(), rows);
        QCOMPARE(table->tableInterface()->columnCount(), cols);
        QCOMPARE(table->childCount(), rows * cols);
        // Valid indices end at rows - 1 and cols - 1; the first one past either end must give no
        // cell.
        QVERIFY(table->tableInterface()->cellAt(rows, 0) == nullptr);
        QVERIFY(table->tableInterface()->cellAt(0, cols) == nullptr);

        // The four extremes and one inner cell. At 16 by 20 the last corner is (15, 19), named
        // "row 16, column 20, empty".
        const struct {
            int row, col;
        } corners[] = {{0, 0}, {0, cols - 1}, {rows - 1, 0}, {rows - 1, cols - 1}, {5, 7}};
        for (const auto& [row, col] : corners) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row, col);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), col);
            QCOMPARE(cell->text(QAccessible::Name),
                     QString("row %1, column %2, empty").arg(row + 1).arg(col + 1));
            QCOMPARE(cell->parent(), table);
            QCOMPARE(table->child(table->indexOfChild(cell)), cell);  // one identity per cell
            const QRect rect = cell->rect();
            // Columns run along x and rows along y, 16 pixels each, in screen coordinates: cell
            // (5, 7) starts at x 112, y 80 of the paint box before the mapping.
            QCOMPARE(rect, QRect(Form1->PaintBox1->mapToGlobal(QPoint(col * 16, row * 16)),
                                 QSize(16, 16)));
            // The way back, from a screen point inside the cell to the same cell.
            QCOMPARE(table->childAt(rect.center().x(), rect.center().y()), cell);
        }
    }

    // Names say the tile and every marker the board picture shows.
    void cellNamesSayTilesAndMarkers() {
        QVERIFY(StartTwoPeople(16, 16, 4, htCOM1));
        ClickCell(0, 0);
        ClickCell(1, 0);
        ClickCell(0, 1);
        ClickCell(1, 1);
        QCOMPARE(NameOf(0, 0), QString("row 1, column 1, cross"));
        QCOMPARE(NameOf(1, 0), QString("row 2, column 1, circle"));
        // Only the newest of the four moves carries the marker; the circle at (1, 0) has none.
        QCOMPARE(NameOf(1, 1), QString("row 2, column 2, circle, last move"));
        QVERIFY(Press(Qt::Key_F4));
        // The hint's cell is read from the game, since COM1 chooses it. Each side has two in a row
        // here, so a third is one short of the four needed.
        const TCellPos hint = Game.HintCell;
        QCOMPARE(NameOf(hint.Row, hint.Col),
                 QString("row %1, column %2, empty, hint, COM1: makes a line one short of winning")
                     .arg(hint.Row + 1)
                     .arg(hint.Col + 1));

        // Must exist before the winning click, as the box is expected to be answered by the time
        // that click returns.
        ModalBoxAnswer ok("OK");
        ClickCell(0, 2);
        ClickCell(1, 2);
        ClickCell(0, 3);  // four crosses in row 1
        QVERIFY(ok.Answered());
        // Column 3 was also the last move, yet its name ends in "winning line" alone, like the
        // other three.
        for (int col = 0; col < 4; ++col) {
            QCOMPARE(NameOf(0, col), QString("row 1, column %1, cross, winning line").arg(col + 1));
        }
        QCOMPARE(NameOf(1, 2), QString("row 2, column 3, circle"));
        QCOMPARE(NameOf(0, 4), QString("row 1, column 5, empty"));
    }

    // The focused cell is the cursor's, and goes with it to the computer's reply;
    // the mouse gives the focus back to the board itself.
    void focusedCellIsTheCursors() {
        QVERIFY(StartOnSettings(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptCOM1}}));
        QAccessibleInterface* table = BoardTable();
        // With no cursor shown, no cell has the focus and the table itself reports it.
        QVERIFY(table->focusChild() == nullptr);
        QVERIFY(table->state().focused);
        QVERIFY(Press(Qt::Key_Down));
        // The first key only shows the cursor, on the centre cell of the empty board, so Down does
        // not lead to (9, 8).
        QAccessibleInterface* centre = table->tableInterface()->cellAt(8, 8);
        QCOMPARE(table->focusChild(), centre);
        QVERIFY(centre->state().focused);
        QVERIFY(Press(Qt::Key_Right));
        QVERIFY(!centre->state().focused);
        QVERIFY(table->tableInterface()->cellAt(8, 9)->state().focused);
        QVERIFY(Press(Qt::Key_Space));
        QTRY_COMPARE(Game.MoveCount, 2);
        // Move 0 is the player's at (8, 9), so the computer's reply is move 1.
        const TCellPos reply = Game.Moves[1];
        QCOMPARE(table->focusChild(), table->tableInterface()->cellAt(reply.Row, reply.Col));
        QTest::mouseMove(Form1->PaintBox1, CellCentre(0, 0));
        QVERIFY(table->focusChild() == nullptr);
    }

    // The status line is read as its text; the result box as a dialog holding its text.
    void statusLineAndResultBoxAreReadable() {
        QVERIFY(StartTwoPeople(16, 16, 4));
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(Form1->StatusBar1);
        QCOMPARE(status->text(QAccessible::Name), QString("Cross to play !"));
        ClickCell(0, 0);
        QCOMPARE(status->text(QAccessible::Name), QString("Circle to play !"));

        // Circle is to move, so it clicks first in each round. Skipping cross's click at column 3
        // leaves (0, 3) empty with cross to play, one short of four.
        for (int col = 1; col < 4; ++col) {
            ClickCell(1, col);
            if (col < 3) ClickCell(0, col);
        }
        ModalBoxAnswer ok("OK");
        bool readable = false;
        // The box can be examined only while it is open, so the finding is kept in a flag and
        // checked after the key press.
        ok.OnShown([&] {
            QAccessibleInterface* box =
                QAccessible::queryAccessibleInterface(QApplication::activeModalWidget());
            readable =
                box != nullptr &&
                (box->role() == QAccessible::Dialog || box->role() == QAccessible::AlertMessage) &&
                HasNamed(box, "Cross wins !");
        });
        // Shows the cursor on the last move, (1, 3), without moving it; the walk to the winning
        // cell starts there.
        QVERIFY(Press(Qt::Key_Up));
        QVERIFY(WalkTo({0, 3}));
        QVERIFY(Press(Qt::Key_Space));
        QVERIFY(ok.Answered());
        QVERIFY(readable);
        // The interface fetched at the start is asked again, so it must give the current text, not
        // the one it had then.
        QCOMPARE(status->text(QAccessible::Name), QString("Cross wins !"));
    }
};

QTEST_MAIN(BoardAccessibilityTest)
#include "BoardAccessibilityTest.moc"
