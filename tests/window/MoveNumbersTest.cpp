// "Move Numbers": each tile shows its move number in 3 x 5 digits, from one to
// four of them, checked pixel by pixel against reference pictures; the board
// picture itself stays as it was, and off, the screen is the picture alone.
#include <QMenu>
#include <QtTest>
#include <map>
#include <vector>

#include "game/GameState.h"
#include "tests/support/FullBoards.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

constexpr int StripTop = 5;  // rows 5 to 11 of a cell hold the number
constexpr int StripRows = 7;

// Rows 5 to 11 of a numbered cell: 'W' white, 'K' black, '?' the board picture.
const std::map<int, std::vector<const char*>> NumberStrips = {
    {7,
     {"??????WWWWW?????", "??????WKKKW?????", "??????WWWKW?????", "??????WWWKW?????",
      "??????WWWKW?????", "??????WWWKW?????", "??????WWWWW?????"}},
    {42,
     {"????WWWWWWWWW???", "????WKWKWKKKW???", "????WKWKWWWKW???", "????WKKKWKKKW???",
      "????WWWKWKWWW???", "????WWWKWKKKW???", "????WWWWWWWWW???"}},
    {815,
     {"??WWWWWWWWWWWWW?", "??WKKKWWKWWKKKW?", "??WKWKWKKWWKWWW?", "??WKKKWWKWWKKKW?",
      "??WKWKWWKWWWWKW?", "??WKKKWKKKWKKKW?", "??WWWWWWWWWWWWW?"}},
    {1009,
     {"?WWWWWWWWWWWWWWW", "?WKWWKKKWKKKWKKK", "?KKWWKWKWKWKWKWK", "?WKWWKWKWKWKWKKK",
      "?WKWWKWKWKWKWWWK", "?KKKWKKKWKKKWKKK", "?WWWWWWWWWWWWWWW"}},
};

}  // namespace

class MoveNumbersTest : public WindowTest {
    Q_OBJECT

private slots:
    void tilesShowTheirNumbers() {
        QVERIFY(StartTwoPeople(32, 32, 4));
        const std::vector<TCellPos> moves = PatternGame(32);
        for (int i = 0; i < 1009; ++i) ClickCell(moves[i].Row, moves[i].Col);
        QCOMPARE(Game.MoveCount, 1009);
        QCOMPARE(Game.Outcome, goPlaying);
        const QImage picture = BackBuffer.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(GrabBoard(), picture);

        QVERIFY(!Form1->ViewMarks()->MoveNumbers1->isChecked());
        QVERIFY(ClickMenuItem(Form1->View1, Form1->ViewMarks()->MoveNumbers1));
        QVERIFY(Form1->ViewMarks()->MoveNumbers1->isChecked());
        QTRY_VERIFY(GrabBoard() != picture);
        const QImage screen = GrabBoard();
        QVERIFY(BackBuffer.convertToFormat(QImage::Format_RGB32) == picture);

        for (const auto& [number, strip] : NumberStrips) {
            const TCellPos cell = moves[number - 1];
            for (int y = 0; y < StripRows; ++y) {
                for (int x = 0; x < 16; ++x) {
                    const QPoint at(cell.Col * 16 + x, cell.Row * 16 + StripTop + y);
                    const char want = strip[y][x];
                    const QRgb expected = want == 'W'   ? qRgb(255, 255, 255)
                                          : want == 'K' ? qRgb(0, 0, 0)
                                                        : picture.pixel(at);
                    QVERIFY2(screen.pixel(at) == expected,
                             qPrintable(QString("move %1, pixel %2,%3").arg(number).arg(x).arg(y)));
                }
            }
        }
        // Outside the strips of the numbered cells, the screen is the picture.
        for (int y = 0; y < screen.height(); ++y) {
            const int row = y / 16;
            const bool inStrip = y % 16 >= StripTop && y % 16 < StripTop + StripRows;
            for (int x = 0; x < screen.width(); ++x) {
                if (inStrip && Game.Board[row][x / 16] != tileEmpty) continue;
                QVERIFY2(screen.pixel(x, y) == picture.pixel(x, y),
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }

        QVERIFY(ClickMenuItem(Form1->View1, Form1->ViewMarks()->MoveNumbers1));
        QTRY_COMPARE(GrabBoard(), picture);
    }
};

QTEST_MAIN(MoveNumbersTest)
#include "MoveNumbersTest.moc"
