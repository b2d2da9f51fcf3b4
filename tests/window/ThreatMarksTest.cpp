// "Show Threats": the marks on the screen pixel by pixel, each kind in its own
// shape and in a colour no tile or marker uses; off, the screen is the board
// picture alone; the choice is kept from one run to the next.
#include <QMenu>
#include <QtTest>
#include <set>

#include "game/GameState.h"
#include "game/Threats.h"
#include "platform/PaintBox.h"
#include "tests/support/TileTables.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/KeyboardCursor.h"
#include "ui/ThreatMarks.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// The three marks, typed in apart from the program's drawing: '#' the mark's
// colour, '.' the board picture shows through.
const char* const MarkRows[3][16] = {
    {
        // win: a filled square
        "................",
        "................",
        "................",
        "................",
        "................",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        "................",
        "................",
        "................",
        "................",
        "................",
    },
    {
        // block: a plus
        "................",
        "................",
        "................",
        ".......##.......",
        ".......##.......",
        ".......##.......",
        ".......##.......",
        "...##########...",
        "...##########...",
        ".......##.......",
        ".......##.......",
        ".......##.......",
        ".......##.......",
        "................",
        "................",
        "................",
    },
    {
        // threat: a hollow square
        "................",
        "................",
        "................",
        "...##########...",
        "...##########...",
        "...##......##...",
        "...##......##...",
        "...##......##...",
        "...##......##...",
        "...##......##...",
        "...##......##...",
        "...##########...",
        "...##########...",
        "................",
        "................",
        "................",
    },
};

const QRgb MarkColours[3] = {qRgb(255, 0, 255), qRgb(255, 128, 0), qRgb(0, 160, 255)};

// The board picture with every mark of `map` drawn in from the tables above.
QImage ExpectedScreen(const TThreatMap& map) {
    QImage screen = BackBuffer.convertToFormat(QImage::Format_RGB32);
    for (int r = 0; r < Game.SizeY; ++r) {
        for (int c = 0; c < Game.SizeX; ++c) {
            const int kind = map.Mark[r][c];
            if (kind == threatNone) continue;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    if (MarkRows[kind - 1][y][x] == '#') {
                        screen.setPixel(c * 16 + x, r * 16 + y, MarkColours[kind - 1]);
                    }
                }
            }
        }
    }
    return screen;
}

}  // namespace

class ThreatMarksTest : public WindowTest {
    Q_OBJECT

    // Crosses to move with lines of 4: an open three of theirs in row 3 (two
    // winning cells), three circles in row 8 to block, and two crosses in
    // column 10 that a third would make an open three.
    void PlayPosition() {
        QVERIFY(StartTwoPeople(16, 16, 4));
        for (const TCellPos cell : {TCellPos{3, 3},
                                    {8, 0},
                                    {3, 4},
                                    {8, 1},
                                    {3, 5},
                                    {8, 2},
                                    {6, 10},
                                    {12, 12},
                                    {7, 10},
                                    {14, 14}}) {
            ClickCell(cell.Row, cell.Col);
        }
        QCOMPARE(Game.MoveCount, 10);
    }

private slots:
    void marksHaveColoursOfTheirOwn() {
        std::set<QRgb> used{TKeyboardCursor::FrameColour & 0xffffff};
        for (int code = 0; code < 4; ++code) {
            for (const bool marked : {false, true}) {
                QImage tile = QImage(16, 16, QImage::Format_RGB32);
                for (int y = 0; y < 16; ++y) {
                    for (int x = 0; x < 16; ++x) {
                        const char letter = ExpectedTileRows[code][y][x];
                        const QRgb colour = letter == 'L'   ? 0xffffff
                                            : letter == '.' ? 0xc0c0c0
                                            : letter == 'd' ? 0x808080
                                            : letter == 'B' ? 0x0000ff
                                                            : 0xff0000;
                        used.insert(marked ? 0xffffff - colour : colour);
                    }
                }
            }
        }
        std::set<QRgb> marks;
        for (const QRgb colour : MarkColours) {
            QVERIFY(!used.count(colour & 0xffffff));
            marks.insert(colour);
        }
        QCOMPARE(marks.size(), size_t{3});
        QCOMPARE(TThreatMarks::WinColour, MarkColours[0]);
        QCOMPARE(TThreatMarks::BlockColour, MarkColours[1]);
        QCOMPARE(TThreatMarks::ThreatColour, MarkColours[2]);
    }

    void marksAreDrawnOverThePicture() {
        PlayPosition();
        const QImage picture = BackBuffer.copy();
        QCOMPARE(GrabBoard(), picture.convertToFormat(QImage::Format_RGB32));
        QVERIFY(!Form1->ViewMarks()->ShowThreats1->isChecked());

        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->ViewMarks()->ShowThreats1));
        QVERIFY(Form1->ViewMarks()->ShowThreats1->isChecked());
        static TThreatMap map;
        FindThreats(map);
        // Every kind is on the board, where the position says.
        QCOMPARE(map.Mark[3][2], threatWin);
        QCOMPARE(map.Mark[3][6], threatWin);
        QCOMPARE(map.Mark[8][3], threatBlock);
        QCOMPARE(map.Mark[5][10], threatMake);
        QCOMPARE(map.Mark[8][10], threatMake);
        QTRY_COMPARE(GrabBoard(), ExpectedScreen(map));
        QVERIFY(BackBuffer == picture);  // the picture itself is untouched

        // A move changes the marks to the other side's.
        ClickCell(8, 3);
        FindThreats(map);
        QCOMPARE(map.Mark[3][2], threatBlock);
        QTRY_COMPARE(GrabBoard(), ExpectedScreen(map));

        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->ViewMarks()->ShowThreats1));
        QTRY_COMPARE(GrabBoard(), BackBuffer.convertToFormat(QImage::Format_RGB32));
    }

    void noMarksOnAFinishedGame() {
        PlayPosition();
        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->ViewMarks()->ShowThreats1));
        ModalBoxAnswer ok("OK");
        ClickCell(3, 2);
        QVERIFY(ok.Answered());
        QCOMPARE(Game.Outcome, goWon);
        QTRY_COMPARE(GrabBoard(), BackBuffer.convertToFormat(QImage::Format_RGB32));
    }

    void theChoiceIsKept() {
        PlayPosition();
        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->ViewMarks()->ShowThreats1));
        StopWindow();
        QVERIFY(StartWindow(settings_->FilePath()));
        QVERIFY(Form1->ViewMarks()->ShowThreats1->isChecked());
        ClickCell(3, 3);
        static TThreatMap map;
        FindThreats(map);
        QTRY_COMPARE(GrabBoard(), ExpectedScreen(map));
        // The settings file keeps its seven keys only.
        QVERIFY(!settings_->Read().contains("Threat"));
    }
};

QTEST_MAIN(ThreatMarksTest)
#include "ThreatMarksTest.moc"
