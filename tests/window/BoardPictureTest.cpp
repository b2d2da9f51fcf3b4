// The board picture pixel by pixel, in BackBuffer and on screen: the four
// tiles, the pressed cell under a held button, and the inverted markers of
// the last move, the hint and the winning line.
#include <QtTest>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/support/TileTables.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

QRgb ColourOf(char letter) {
    switch (letter) {
        case 'L': return qRgb(255, 255, 255);
        case '.': return qRgb(192, 192, 192);
        case 'd': return qRgb(128, 128, 128);
        case 'B': return qRgb(0, 0, 255);
        case 'R': return qRgb(255, 0, 0);
    }
    qFatal("no colour for '%c'", letter);
}

QRgb Inverted(QRgb colour) {
    return qRgb(255 - qRed(colour), 255 - qGreen(colour), 255 - qBlue(colour));
}

QImage ExpectedTile(int code, bool marked) {
    QImage tile(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb colour = ColourOf(ExpectedTileRows[code][y][x]);
            tile.setPixel(x, y, marked ? Inverted(colour) : colour);
        }
    return tile;
}

// A board as text, one string per row: '.' empty, 'p' pressed, 'X' cross,
// 'O' circle; '#', 'x' and 'o' are an empty cell, a cross and a circle marked.
using BoardText = std::vector<std::string>;

BoardText EmptyBoardText(int rows, int cols) {
    return BoardText(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '.'));
}

// The rows given, from the top-left corner, on an otherwise empty board.
BoardText BoardOf(int rows, int cols, std::initializer_list<std::string> topLeft) {
    BoardText board = EmptyBoardText(rows, cols);
    size_t r = 0;
    for (const std::string& row : topLeft) board[r++].replace(0, row.size(), row);
    return board;
}

QImage ExpectedPicture(const BoardText& board) {
    const int rows = static_cast<int>(board.size());
    const int cols = static_cast<int>(board[0].size());
    QImage picture(cols * 16, rows * 16, QImage::Format_RGB32);
    const std::string letters = ".pXO#?xo";
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const size_t index = letters.find(board[size_t(r)][size_t(c)]);
            Q_ASSERT(index != std::string::npos && index != 5);
            const QImage tile = ExpectedTile(int(index % 4), index >= 4);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    picture.setPixel(c * 16 + x, r * 16 + y, tile.pixel(x, y));
        }
    return picture;
}

// Empty when the two pictures agree in size and every pixel, else where they differ first.
QString Difference(const QImage& actualImage, const QImage& expected) {
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    if (actual.size() != expected.size())
        return QString("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if ((actual.pixel(x, y) & 0xffffff) != (expected.pixel(x, y) & 0xffffff))
                return QString("cell (%1,%2) pixel (%3,%4): %5, expected %6")
                    .arg(y / 16)
                    .arg(x / 16)
                    .arg(x % 16)
                    .arg(y % 16)
                    .arg(actual.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                    .arg(expected.pixel(x, y) & 0xffffff, 6, 16, QChar('0'));
    return {};
}

}  // namespace

// Both the off-screen picture and what the paint box shows must be `board`.
#define CHECK_BOARD(board)                                                     \
    do {                                                                       \
        const QImage expected_ = ExpectedPicture(board);                       \
        const QString inBuffer_ = Difference(BackBuffer, expected_);           \
        QVERIFY2(inBuffer_.isEmpty(), qPrintable("BackBuffer: " + inBuffer_)); \
        const QString onScreen_ = Difference(GrabBoard(), expected_);          \
        QVERIFY2(onScreen_.isEmpty(), qPrintable("paint box: " + onScreen_));  \
    } while (false)

class BoardPictureTest : public WindowTest {
    Q_OBJECT

    QWidget* Board() const { return Form1->PaintBox1; }
    QPoint Pixel(int x, int y) const { return {x, y}; }

private slots:
    void tilePicturesAreTheFourImages() {
        QVERIFY(StartTwoPeople(16, 16, 6, htNone));
        for (int code = 0; code < 4; ++code) {
            const QString difference = Difference(TileBitmap[code], ExpectedTile(code, false));
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QString("tile %1: %2").arg(code).arg(difference)));
        }
    }

    void freshGameShowsEmptyCellsOnly() {
        QVERIFY(StartOnSettings({{"SizeY", 16}, {"SizeX", 20}}));
        CHECK_BOARD(EmptyBoardText(16, 20));
    }

    void lastMoveIsMarkedAndPressedCellFollowsThePointer() {
        QVERIFY(StartTwoPeople(16, 16, 6, htNone));
        ClickCell(0, 0);
        ClickCell(0, 1);
        ClickCell(0, 2);
        CHECK_BOARD(BoardOf(16, 16, {"XOx"}));

        QTest::mousePress(Board(), Qt::LeftButton, {}, CellCentre(1, 0));
        CHECK_BOARD(BoardOf(16, 16, {"XOx", "p"}));
        QTest::mouseMove(Board(), CellCentre(1, 1));
        CHECK_BOARD(BoardOf(16, 16, {"XOx", ".p"}));
        QTest::mouseMove(Board(), CellCentre(0, 0));  // an occupied cell keeps its tile
        CHECK_BOARD(BoardOf(16, 16, {"XOx"}));
        QTest::mouseMove(Board(), Pixel(-15, 16 + 3));  // less than a cell left of the board
        CHECK_BOARD(BoardOf(16, 16, {"XOx", "p"}));
        QTest::mouseMove(Board(), Pixel(16 * 16, 40));  // right of the board: no cell
        CHECK_BOARD(BoardOf(16, 16, {"XOx"}));
        QTest::mouseRelease(Board(), Qt::LeftButton, {}, Pixel(16 * 16, 40));
        QCOMPARE(Game.MoveCount, 3);
        CHECK_BOARD(BoardOf(16, 16, {"XOx"}));

        // Without a held button the pointer marks nothing; the right button shows a pressed cell
        // too.
        QTest::mouseMove(Board(), CellCentre(2, 2));
        CHECK_BOARD(BoardOf(16, 16, {"XOx"}));
        QTest::mousePress(Board(), Qt::RightButton, {}, CellCentre(2, 2));
        CHECK_BOARD(BoardOf(16, 16, {"XOx", "", "..p"}));
        QTest::mouseRelease(Board(), Qt::RightButton, {}, CellCentre(2, 2));
        QCOMPARE(Game.MoveCount, 3);
        CHECK_BOARD(BoardOf(16, 16, {"XOx"}));
    }

    void hintCellIsMarkedBesideTheLastMove() {
        QVERIFY(StartTwoPeople(16, 16, 6, htCOM1));
        ClickCell(5, 5);
        ClickCell(5, 6);
        QTest::keyClick(Form1, Qt::Key_F4);
        QVERIFY(Game.HintShown);
        BoardText board = BoardOf(16, 16, {});
        board[5].replace(5, 2, "Xo");
        board[size_t(Game.HintCell.Row)][size_t(Game.HintCell.Col)] = '#';
        CHECK_BOARD(board);
        ClickCell(9, 9);  // the next move takes the hint away
        board = BoardOf(16, 16, {});
        board[5].replace(5, 2, "XO");
        board[9][9] = 'x';
        CHECK_BOARD(board);
    }

    void winningLineIsMarkedAndTheLastMoveNotOnItsOwn() {
        QVERIFY(StartTwoPeople(16, 16, 4, htNone));
        for (int col = 0; col < 3; ++col) {
            ClickCell(0, col);
            ClickCell(1, col);
        }
        ModalBoxAnswer ok("OK");
        ClickCell(0, 3);
        QVERIFY(ok.Answered());
        CHECK_BOARD(BoardOf(16, 16, {"xxxx", "OOO"}));
    }

    // The colours a player sees on marked cells.
    void markedCellsShowTheirNegatives() {
        QVERIFY(StartTwoPeople(16, 16, 6, htCOM1));
        ClickCell(0, 0);
        QTest::keyClick(Form1, Qt::Key_F4);
        const QImage picture = BackBuffer;
        const QPoint hint(Game.HintCell.Col * 16, Game.HintCell.Row * 16);
        QCOMPARE(picture.pixel(8, 8) & 0xffffff,
                 qRgb(255, 255, 0) & 0xffffff);                                 // the cross: yellow
        QCOMPARE(picture.pixel(8, 2) & 0xffffff, qRgb(63, 63, 63) & 0xffffff);  // on dark grey
        QCOMPARE(picture.pixel(hint + QPoint(0, 5)) & 0xffffff, 0u);            // black left edge
        QCOMPARE(picture.pixel(hint + QPoint(5, 0)) & 0xffffff, 0u);            // black top edge
        QCOMPARE(picture.pixel(hint + QPoint(15, 5)) & 0xffffff, qRgb(127, 127, 127) & 0xffffff);
        QCOMPARE(picture.pixel(hint + QPoint(5, 15)) & 0xffffff, qRgb(127, 127, 127) & 0xffffff);
        QCOMPARE(picture.pixel(hint + QPoint(8, 8)) & 0xffffff, qRgb(63, 63, 63) & 0xffffff);
    }

    void paintRequestShowsTheLastRendering() {
        QVERIFY(StartTwoPeople(16, 16, 6, htNone));
        ClickCell(2, 2);
        const QImage rendered = BackBuffer.copy();
        Game.Board[7][7] = tileCircle;  // not rendered: the screen must not show it
        const QString difference = Difference(GrabBoard(), rendered);
        Game.Board[7][7] = tileEmpty;
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(BoardPictureTest)
#include "BoardPictureTest.moc"
