// Mouse releases on the board that make no move: the right and middle
// buttons, a left release on an occupied cell or beyond the board's right or
// bottom edge. The held button shows the pressed cell; the release leaves the
// game, the hint, the status line and the picture exactly as they were.
#include <QPainter>
#include <QtTest>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// `picture` as it looks while a button is held at `pointer`: an empty cell
// on the board under it shows the pressed tile.
QImage WhileHeldAt(QImage picture, QPoint pointer) {
    const int row = pointer.y() / 16;
    const int col = pointer.x() / 16;
    if (IsInside(row, col) && Game.Board[row][col] == tileEmpty) {
        QPainter canvas(&picture);
        canvas.drawImage(col * 16, row * 16, TilePicture(tileHighlight, false));
    }
    return picture;
}

}  // namespace

class BoardInputTest : public WindowTest {
    Q_OBJECT

private slots:
    void releaseWithoutAMoveChangesNothing_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");  // the pointer is moved there first
        const QPoint rightOfBoard(16 * 16 + 4, 8 * 16 + 8);
        const QPoint belowBoard(8 * 16 + 8, 16 * 16 + 20);
        QTest::newRow("right button, moved to another cell")
            << int(Qt::RightButton) << CellCentre(8, 8) << CellCentre(9, 10);
        QTest::newRow("middle button, moved to another cell")
            << int(Qt::MiddleButton) << CellCentre(8, 8) << CellCentre(8, 9);
        QTest::newRow("left button on an occupied cell")
            << int(Qt::LeftButton) << CellCentre(0, 0) << CellCentre(0, 0);
        QTest::newRow("left button, released right of the board")
            << int(Qt::LeftButton) << CellCentre(8, 15) << rightOfBoard;
        QTest::newRow("left button, released below the board")
            << int(Qt::LeftButton) << CellCentre(15, 8) << belowBoard;
    }

    void releaseWithoutAMoveChangesNothing() {
        QFETCH(int, button);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"PlayerType0", ptHuman},
                                 {"PlayerType1", ptHuman},
                                 {"HintType", htCOM1}}));
        ClickCell(0, 0);
        ClickCell(0, 1);
        QVERIFY(PressKey(Qt::Key_F4));  // Hint
        QVERIFY(Game.HintShown);
        const TCellPos hint = Game.HintCell;
        QVERIFY(hint.Row < 8);  // the hint lies next to the tiles, away from the pointer
        const QImage before = BackBuffer.copy();
        const QString status = StatusText();
        ModalBoxAnswer unexpected("Yes");  // two humans: no "Stop game ?" may come

        QWidget* board = Form1->PaintBox1;
        QTest::mousePress(board, Qt::MouseButton(button), {}, press);
        QVERIFY(BackBuffer == WhileHeldAt(before, press));
        QTest::mouseMove(board, release);
        QVERIFY(BackBuffer == WhileHeldAt(before, release));
        QTest::mouseRelease(board, Qt::MouseButton(button), {}, release);

        QVERIFY(!unexpected.Answered());
        QVERIFY(!Game.MouseDown);
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.CurrentPlayer, 0);
        QVERIFY(Game.HintShown);
        QVERIFY(Game.HintCell == hint);
        QCOMPARE(StatusText(), status);
        QVERIFY(BackBuffer == before);
        QVERIFY(GrabBoard() == before);
    }
};

QTEST_MAIN(BoardInputTest)
#include "BoardInputTest.moc"
