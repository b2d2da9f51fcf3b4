// View → Zoom on a 1600 x 1200 screen: only the zooms whose window fits are
// offered; the paint box shows the board picture scaled by whole pixels;
// Game's mouse fields stay in picture pixels; mouse and keyboard play land
// on the right cell at every zoom; the zoom is kept from one run to the next.
#include <QAccessible>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/keyboard/KeyboardSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/KeyboardCursor.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

QAction* ZoomItem(int zoom) { return Form1->ViewMarks()->ZoomItems1[zoom - 1]; }

QList<int> OfferedZooms() {
    QList<int> offered;
    for (int zoom = 1; zoom <= 3; ++zoom) {
        if (ZoomItem(zoom)->isVisible()) offered << zoom;
    }
    return offered;
}

}  // namespace

class ZoomTest : public WindowTest {
    Q_OBJECT

    // Two people on a board of `rows` by `cols`, lines of five.
    bool Start(int rows, int cols) { return StartTwoPeople(rows, cols, 5); }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1600, 1200));
    }

    void onlyZoomsThatFitAreOffered_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("16 x 16: all three") << 16 << 16 << QList<int>{1, 2, 3};
        QTest::newRow("32 x 32: 3x is too tall") << 32 << 32 << QList<int>{1, 2};
        QTest::newRow("32 x 64: 2x is too wide") << 32 << 64 << QList<int>{1};
    }

    void onlyZoomsThatFitAreOffered() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QList<int>, offered);
        QVERIFY(Start(rows, cols));
        QVERIFY(ClickMenuItem(Form1->View1, Form1->ViewMarks()->Zoom1->menuAction()));
        QTRY_VERIFY(Form1->ViewMarks()->Zoom1->isVisible());
        QCOMPARE(OfferedZooms(), offered);
        QVERIFY(ZoomItem(1)->isChecked());
        QTest::keyClick(Form1->ViewMarks()->Zoom1, Qt::Key_Escape);
        QTest::keyClick(Form1->View1, Qt::Key_Escape);
    }

    void playLandsOnTheRightCell_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }

    void playLandsOnTheRightCell() {
        QFETCH(int, zoom);
        QVERIFY(Start(16, 16));
        const QSize windowAt1 = Form1->size();
        QVERIFY(ChooseZoom(zoom));
        QVERIFY(ZoomItem(zoom)->isChecked());
        QCOMPARE(Form1->PaintBox1->size(), QSize(256 * zoom, 256 * zoom));
        QCOMPARE(BackBuffer.size(), QSize(256, 256));
        QTRY_COMPARE(Form1->size(), windowAt1 + QSize(256 * (zoom - 1), 256 * (zoom - 1)));

        // A press on the last screen pixel of cell (4, 9): the mouse fields in picture pixels.
        const QPoint press(10 * 16 * zoom - 1, 5 * 16 * zoom - 1);
        QTest::mousePress(Form1->PaintBox1, Qt::LeftButton, {}, press);
        QCOMPARE(Game.MouseX, 10 * 16 - 1);
        QCOMPARE(Game.MouseY, 5 * 16 - 1);
        QTest::mouseRelease(Form1->PaintBox1, Qt::LeftButton, {}, press);
        QCOMPARE(Game.MoveCount, 1);
        QVERIFY(Game.Moves[0] == (TCellPos{4, 9}));
        // The first screen pixel of the next cell.
        ClickCell(0, 0);  // a circle, to give the turn back
        const QPoint next(10 * 16 * zoom, 5 * 16 * zoom);
        QTest::mouseClick(Form1->PaintBox1, Qt::LeftButton, {}, next);
        QVERIFY(Game.Moves[2] == (TCellPos{5, 10}));

        // The keyboard: the cursor starts on the last move and plays its cell.
        QVERIFY(Press(Qt::Key_Right));
        QVERIFY(Press(Qt::Key_Down));
        QVERIFY(Press(Qt::Key_Right));
        QVERIFY(Press(Qt::Key_Space));
        QCOMPARE(Game.MoveCount, 4);
        QVERIFY(Game.Moves[3] == (TCellPos{6, 11}));

        // Assistive technology finds the cell's square on the screen, and the cell at a point.
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Form1->PaintBox1);
        QVERIFY(board != nullptr && board->tableInterface() != nullptr);
        QAccessibleInterface* cell = board->tableInterface()->cellAt(6, 11);
        const QPoint corner = Form1->PaintBox1->mapToGlobal(QPoint(11 * 16 * zoom, 6 * 16 * zoom));
        QCOMPARE(cell->rect(), QRect(corner, QSize(16 * zoom, 16 * zoom)));
        QCOMPARE(board->childAt(corner.x() + 16 * zoom - 1, corner.y()), cell);

        // Every screen pixel is the board pixel under it, the cursor's frame apart.
        const QImage screen = GrabBoard();
        const QImage picture = BackBuffer.convertToFormat(QImage::Format_RGB32);
        const QRect frame(11 * 16 * zoom, 6 * 16 * zoom, 16 * zoom, 16 * zoom);
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                const QPoint at(x, y);
                const QRgb want = picture.pixel(x / zoom, y / zoom);
                const bool onFrame =
                    frame.contains(at) &&
                    !frame.adjusted(2 * zoom, 2 * zoom, -2 * zoom, -2 * zoom).contains(at);
                QVERIFY2(screen.pixel(at) == (onFrame ? TKeyboardCursor::FrameColour : want),
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // The move numbers and threat marks grow with the board: at every zoom each
    // screen pixel is the 1x screen's pixel under it.
    void marksAndNumbersScaleByWholePixels() {
        QVERIFY(Start(16, 16));
        for (const TCellPos cell : {TCellPos{7, 7}, {8, 8}, {7, 8}, {9, 9}, {7, 9}, {12, 3}}) {
            ClickCell(cell.Row, cell.Col);
        }
        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->ViewMarks()->ShowThreats1));
        QVERIFY(ClickMenuItem(Form1->View1, Form1->ViewMarks()->MoveNumbers1));
        QTRY_VERIFY(GrabBoard() != BackBuffer.convertToFormat(QImage::Format_RGB32));
        const QImage at1 = GrabBoard();
        for (const int zoom : {2, 3}) {
            QVERIFY(ChooseZoom(zoom));
            QTRY_COMPARE(Form1->PaintBox1->size(), QSize(256 * zoom, 256 * zoom));
            const QImage screen = GrabBoard();
            for (int y = 0; y < screen.height(); ++y) {
                for (int x = 0; x < screen.width(); ++x) {
                    QVERIFY2(screen.pixel(x, y) == at1.pixel(x / zoom, y / zoom),
                             qPrintable(QString("%1x, pixel %2,%3: %4 for %5")
                                            .arg(zoom)
                                            .arg(x)
                                            .arg(y)
                                            .arg(screen.pixel(x, y), 0, 16)
                                            .arg(at1.pixel(x / zoom, y / zoom), 0, 16)));
                }
            }
        }
    }

    void theZoomIsKept() {
        QVERIFY(Start(32, 32));
        QVERIFY(ChooseZoom(2));
        StopWindow();
        QVERIFY(StartWindow(settings_->FilePath()));
        QVERIFY(ZoomItem(2)->isChecked());
        QCOMPARE(Form1->PaintBox1->size(), QSize(1024, 1024));
        StopWindow();

        // Chosen for a board it does not fit, the zoom steps down to the largest
        // that does, and comes back with a board it fits.
        settings_->Write(SettingsText({{"SizeY", 16}, {"SizeX", 16}}));
        QVERIFY(StartWindow(settings_->FilePath()));
        QVERIFY(ChooseZoom(3));
        StopWindow();
        settings_->Write(SettingsText({{"SizeY", 32}, {"SizeX", 32}}));
        QVERIFY(StartWindow(settings_->FilePath()));
        QCOMPARE(Form1->PaintBox1->size(), QSize(1024, 1024));
        QVERIFY(ZoomItem(2)->isChecked());
        StopWindow();
        settings_->Write(SettingsText({{"SizeY", 16}, {"SizeX", 16}}));
        QVERIFY(StartWindow(settings_->FilePath()));
        QCOMPARE(Form1->PaintBox1->size(), QSize(768, 768));
    }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
