// View → Coordinates on a 1600 x 1200 screen: the columns' numbers above and
// below the board and the rows' numbers left and right of it, counted from 1
// as records name cells, in 3 x 5 digits in a margin of 11 pixels left and
// right and 9 above and below (times the zoom). The board keeps its pixels and
// its cells; the window grows by the margin only while the item is checked.
#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QRegion>
#include <QWindow>
#include <QtTest>
#include <map>
#include <vector>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/keyboard/KeyboardSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/BoardZoom.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

constexpr int Left = 11, Top = 9, Right = 11, Bottom = 9;  // the margin at 1x
constexpr QMargins MarginAt1(Left, Top, Right, Bottom);

// A few numbers as the player sees them, '#' the ink.
const std::map<int, std::vector<const char*>> NumberPictures = {
    {1, {".#.", "##.", ".#.", ".#.", "###"}},
    {10, {".#..###", "##..#.#", ".#..#.#", ".#..#.#", "###.###"}},
    {32, {"###.###", "..#...#", "###.###", "..#.#..", "###.###"}},
    {64, {"###.#.#", "#...#.#", "###.###", "#.#...#", "###...#"}},
};

QAction* CoordinatesItem() { return Form1->ViewMarks()->Coordinates1; }

// The board and its margin: the window's central widget.
QWidget* Frame() { return Form1->centralWidget(); }

QImage GrabFrame() { return Frame()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRgb Ink() { return Frame()->palette().color(QPalette::WindowText).rgb(); }

bool ToggleCoordinates() {
    const bool was = CoordinatesItem()->isChecked();
    return ClickMenuItem(Form1->View1, CoordinatesItem()) &&
           QTest::qWaitFor([was] { return CoordinatesItem()->isChecked() != was; });
}

// Where a label of `width` starts, centred in `length` pixels from `start`, the odd pixel right.
int Centred(int start, int length, int width) { return start + (length - width) / 2; }

int LabelWidth(int number) { return number < 10 ? 3 : 7; }

// The ink boxes of every label in frame pixels at `zoom`: a column's number is centred on the
// face of its cells (right of and below their one-pixel edge), a row's likewise; each in its
// strip of the margin.
struct Label {
    int Number;
    QRect Box;
};

std::vector<Label> ExpectedLabels(int rows, int cols, int zoom) {
    std::vector<Label> labels;
    const auto add = [&](int number, int x, int y) {
        labels.push_back({number, QRect(x * zoom, y * zoom, LabelWidth(number) * zoom, 5 * zoom)});
    };
    const int boardRight = Left + cols * 16;
    const int boardBottom = Top + rows * 16;
    for (int col = 0; col < cols; ++col) {
        const int x = Centred(Left + col * 16 + 1, 15, LabelWidth(col + 1));
        add(col + 1, x, Centred(0, Top, 5));
        add(col + 1, x, Centred(boardBottom, Bottom, 5));
    }
    for (int row = 0; row < rows; ++row) {
        const int y = Centred(Top + row * 16 + 1, 15, 5);
        add(row + 1, Centred(0, Left, LabelWidth(row + 1)), y);
        add(row + 1, Centred(boardRight, Right, LabelWidth(row + 1)), y);
    }
    return labels;
}

// The smallest rectangle holding the ink within `area`.
QRect InkBox(const QImage& image, const QRect& area, QRgb ink) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == ink) box |= QRect(x, y, 1, 1);
    return box;
}

// Empty when `image` shows `picture` at `box`, each pixel a block of `zoom`; else where not.
QString PictureDifference(const QImage& image, const QRect& box,
                          const std::vector<const char*>& picture, int zoom, QRgb ink) {
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const bool inked = picture[size_t(y / zoom)][x / zoom] == '#';
            if ((image.pixel(box.topLeft() + QPoint(x, y)) == ink) != inked)
                return QString("pixel %1,%2 of the label").arg(x).arg(y);
        }
    return {};
}

// Empty when the frame shows the board as the paint box does and every number of a board of
// `rows` by `cols` at `zoom` where it belongs, with no other ink in the margin; else the first
// fault.
QString NumbersDifference(int rows, int cols, int zoom) {
    const QImage frame = GrabFrame();
    const QRgb ink = Ink();
    const QRect boardArea(QPoint(Left * zoom, Top * zoom), QSize(cols * 16, rows * 16) * zoom);
    if (frame.copy(boardArea) != GrabBoard()) return "the board differs from the paint box's";
    QRegion inked;
    for (const Label& label : ExpectedLabels(rows, cols, zoom)) {
        // The label's slot: its cell's side in its strip, which no other label shares.
        const QRect slot = label.Box.adjusted(-2 * zoom, -2 * zoom, 2 * zoom, 2 * zoom);
        if (InkBox(frame, slot, ink) != label.Box)
            return QString("number %1 at %2,%3")
                .arg(label.Number)
                .arg(label.Box.x())
                .arg(label.Box.y());
        inked += label.Box;
        const auto picture = NumberPictures.find(label.Number);
        if (picture == NumberPictures.end()) continue;
        const QString difference = PictureDifference(frame, label.Box, picture->second, zoom, ink);
        if (!difference.isEmpty())
            return QString("number %1: %2").arg(label.Number).arg(difference);
    }
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QPoint at(x, y);
            if (!boardArea.contains(at) && !inked.contains(at) && frame.pixel(at) == ink)
                return QString("ink at %1,%2").arg(x).arg(y);
        }
    return {};
}

}  // namespace

class CoordinatesTest : public WindowTest {
    Q_OBJECT

    // Two people on a board of `rows` by `cols`, lines of five, at `zoom`.
    bool Start(int rows, int cols, int zoom) {
        return StartTwoPeople(rows, cols, 5) && (zoom == 1 || ChooseZoom(zoom));
    }

    static void AddBoards() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("zoom");
        QTest::newRow("16 x 16 at 1x") << 16 << 16 << 1;
        QTest::newRow("20 x 24 at 2x") << 20 << 24 << 2;
        QTest::newRow("16 x 16 at 3x") << 16 << 16 << 3;
        QTest::newRow("32 x 64 at 1x") << 32 << 64 << 1;
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1600, 1200));
    }

    // Off at first, the frame is the board alone; on, the window grows by the margin around
    // the unchanged board; off again, the window is as it was, pixel for pixel.
    void theWindowGrowsByTheMarginWhileOn_data() { AddBoards(); }

    void theWindowGrowsByTheMarginWhileOn() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, zoom);
        QVERIFY(Start(rows, cols, zoom));
        QCOMPARE(BoardZoom(), zoom);
        QVERIFY(!CoordinatesItem()->isChecked());
        const QSize board(cols * 16 * zoom, rows * 16 * zoom);
        QCOMPARE(Form1->PaintBox1->size(), board);
        QCOMPARE(Frame()->size(), board);
        QCOMPARE(Form1->PaintBox1->pos(), QPoint(0, 0));
        QCOMPARE(GrabFrame(), GrabBoard());
        const QSize window = Form1->size();
        const QPoint boardInWindow = Form1->PaintBox1->mapTo(Form1, QPoint(0, 0));
        const QImage boardBefore = GrabBoard();

        QVERIFY(ToggleCoordinates());
        const QSize grown = window + QSize((Left + Right) * zoom, (Top + Bottom) * zoom);
        QTRY_COMPARE(Form1->size(), grown);
        QCOMPARE(BoardZoom(), zoom);
        QCOMPARE(Form1->PaintBox1->size(), board);
        QCOMPARE(Form1->PaintBox1->mapTo(Form1, QPoint(0, 0)),
                 boardInWindow + QPoint(Left * zoom, Top * zoom));
        QCOMPARE(BackBuffer.size(), QSize(cols * 16, rows * 16));
        QCOMPARE(GrabBoard(), boardBefore);

        QVERIFY(ToggleCoordinates());
        QTRY_COMPARE(Form1->size(), window);
        QCOMPARE(Frame()->size(), board);
        QCOMPARE(Form1->PaintBox1->mapTo(Form1, QPoint(0, 0)), boardInWindow);
        QCOMPARE(GrabFrame(), boardBefore);
    }

    // Every number's ink is where it belongs and nothing else is inked in the margin; a few
    // numbers read as they should, pixel by pixel.
    void theNumbersStandByTheirCells_data() { AddBoards(); }

    void theNumbersStandByTheirCells() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, zoom);
        QVERIFY(Start(rows, cols, zoom));
        QVERIFY(ToggleCoordinates());
        QTRY_COMPARE(Frame()->size(), QSize(cols * 16, rows * 16).grownBy(MarginAt1) * zoom);
        QVERIFY(Frame()->palette().color(QPalette::Window).rgb() != Ink());
        const QString difference = NumbersDifference(rows, cols, zoom);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A record of another board size, pasted while the numbers are on: the frame and the
    // numbers follow the new board.
    void theNumbersFollowANewBoard() {
        QVERIFY(Start(16, 16, 1));
        QVERIFY(ToggleCoordinates());
        QGuiApplication::clipboard()->setText(
            "gridmoor-record 1\nrows 20\ncolumns 24\nconnect 5\nresult unfinished\nmoves\n5,10\n");
        QVERIFY(ClickMenuItem(Form1->Game1, Form1->GameFiles()->PasteGame1));
        QTRY_COMPARE(Game.SizeX, 24);
        QVERIFY(Game.Board[4][9] == tileCross);
        QTRY_COMPARE(Frame()->size(), QSize(24 * 16, 20 * 16).grownBy(MarginAt1));
        const QString difference = NumbersDifference(20, 24, 1);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // With the margin on, a click at the column of the number 10 and the row of the number 5
    // plays row 5, column 10 (cell 4, 9), through the window as the desktop delivers it; a
    // click on a number plays nothing; the keyboard, assistive technology and every mark are
    // as without the margin.
    void playAndMarksAreUnaffected() {
        QVERIFY(StartTwoPeople(20, 24, 5, 2));
        QVERIFY(ChooseZoom(2));
        const int zoom = 2;
        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->ViewMarks()->ShowThreats1));
        QVERIFY(ClickMenuItem(Form1->View1, Form1->ViewMarks()->MoveNumbers1));
        for (const TCellPos cell : {TCellPos{7, 7}, {8, 8}, {7, 8}, {9, 9}, {7, 9}}) {
            ClickCell(cell.Row, cell.Col);
        }
        QVERIFY(Press(Qt::Key_F4));  // a hint by COM2
        QVERIFY(Game.HintShown);
        QVERIFY(Press(Qt::Key_Left));  // the keyboard cursor, next to the last move
        const QImage marked = GrabBoard();
        QVERIFY(ToggleCoordinates());
        QTRY_COMPARE(Frame()->size(), Form1->PaintBox1->size().grownBy(MarginAt1 * zoom));
        QCOMPARE(GrabBoard(), marked);
        QVERIFY(Game.HintShown);

        const std::vector<Label> labels = ExpectedLabels(20, 24, zoom);
        const QRect column10 = labels[2 * 9].Box;       // above the board
        const QRect row5 = labels[2 * 24 + 2 * 4].Box;  // left of it
        const QPoint target =
            Frame()->mapTo(Form1, QPoint(column10.center().x(), row5.center().y()));
        const int moves = Game.MoveCount;
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                          Frame()->mapTo(Form1, column10.center()));
        QCOMPARE(Game.MoveCount, moves);
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, target);
        QTRY_COMPARE(Game.MoveCount, moves + 1);
        QVERIFY(Game.Moves[moves] == (TCellPos{4, 9}));

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Form1->PaintBox1);
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(4, 9);
        QVERIFY(cell->rect().contains(Form1->mapToGlobal(target)));
        QCOMPARE(cell->rect(),
                 QRect(Form1->PaintBox1->mapToGlobal(QPoint(9 * 32, 4 * 32)), QSize(32, 32)));

        QVERIFY(Press(Qt::Key_Right));  // the cursor comes back on the last move
        QVERIFY(Press(Qt::Key_Right));
        QVERIFY(Press(Qt::Key_Space));
        QCOMPARE(Game.MoveCount, moves + 2);
        QVERIFY(Game.Moves[moves + 1] == (TCellPos{4, 10}));
    }

    // A zoom fits the screen with the margin or is not used: on boards of 20 to 26 rows at 3x,
    // the margin makes some too tall for 3x, which step down to 2x while it is shown.
    void theMarginCountsInWhichZoomsFit() {
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        int keptThree = 0, steppedDown = 0;
        for (int rows = 20; rows <= 26; ++rows) {
            QVERIFY(Start(rows, 16, 1));
            if (!Form1->ViewMarks()->ZoomItems1[2]->isVisible()) {
                cleanup();
                continue;  // 3x is not offered: too tall even without the margin
            }
            QVERIFY(ChooseZoom(3));
            const QSize at3 = Form1->frameGeometry().size();
            const bool fits = at3.height() + (Top + Bottom) * 3 <= room.height();
            QVERIFY(ToggleCoordinates());
            QTRY_COMPARE(BoardZoom(), fits ? 3 : 2);
            QTRY_COMPARE(Form1->PaintBox1->size(),
                         QSize(16 * 16 * BoardZoom(), rows * 16 * BoardZoom()));
            QVERIFY2(Form1->frameGeometry().height() <= room.height(),
                     qPrintable(QString("%1 rows").arg(rows)));
            ++(fits ? keptThree : steppedDown);
            QVERIFY(ToggleCoordinates());
            QTRY_COMPARE(Form1->frameGeometry().size(), at3);
            QCOMPARE(BoardZoom(), 3);
            cleanup();
        }
        QVERIFY(keptThree > 0);
        QVERIFY(steppedDown > 0);
    }

    // The choice is kept in Qt's store from one run to the next, and so is its absence.
    void theChoiceIsKept() {
        QVERIFY(Start(16, 16, 1));
        const QSize plain = Form1->size();
        QVERIFY(ToggleCoordinates());
        QTRY_COMPARE(Form1->size(), plain + QSize(Left + Right, Top + Bottom));
        StopWindow();
        QVERIFY(StartWindow(settings_->FilePath()));
        QVERIFY(CoordinatesItem()->isChecked());
        QCOMPARE(Form1->size(), plain + QSize(Left + Right, Top + Bottom));
        QCOMPARE(Form1->PaintBox1->pos(), QPoint(Left, Top));
        QVERIFY(ToggleCoordinates());
        StopWindow();
        QVERIFY(StartWindow(settings_->FilePath()));
        QVERIFY(!CoordinatesItem()->isChecked());
        QCOMPARE(Form1->size(), plain);
    }
};

QTEST_MAIN(CoordinatesTest)
#include "CoordinatesTest.moc"
