// Two humans fill a 16 by 16 board without a line of 4: the last tile is
// announced as a draw in the status line and in the information box.
#include <QtTest>
#include <algorithm>
#include <vector>

#include "game/GameState.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// Stripes two cells wide, shifted by two cells from row to row: no line of
// three in any direction, and as many crosses as circles.
const char* const DrawnBoard[16] = {
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
    "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX", "XXOOXXOOXXOOXXOO", "OOXXOOXXOOXXOOXX",
};

char At(int row, int col) {
    return row >= 0 && row < 16 && col >= 0 && col < 16 ? DrawnBoard[row][col] : '.';
}

// The longest run of equal tiles along any row, column or diagonal.
int LongestRun() {
    const int steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    int longest = 0;
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            for (const auto& step : steps) {
                int length = 1;
                while (At(row + length * step[0], col + length * step[1]) == At(row, col)) ++length;
                longest = std::max(longest, length);
            }
        }
    }
    return longest;
}

std::vector<TCellPos> CellsOf(char tile) {
    std::vector<TCellPos> cells;
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            if (DrawnBoard[row][col] == tile) cells.push_back({row, col});
        }
    }
    return cells;
}

}  // namespace

class FullBoardDrawTest : public WindowTest {
    Q_OBJECT

private slots:
    void fullBoardWithoutALineIsADraw() {
        QCOMPARE(LongestRun(), 2);
        const std::vector<TCellPos> crosses = CellsOf('X');
        const std::vector<TCellPos> circles = CellsOf('O');
        QCOMPARE(crosses.size(), size_t(128));
        QCOMPARE(circles.size(), size_t(128));

        QVERIFY(StartTwoPeople(16, 16, 4));
        for (size_t i = 0; i + 1 < crosses.size(); ++i) {
            ClickCell(crosses[i].Row, crosses[i].Col);
            ClickCell(circles[i].Row, circles[i].Col);
        }
        ClickCell(crosses.back().Row, crosses.back().Col);
        QCOMPARE(Game.Outcome, goPlaying);
        QCOMPARE(StatusText(), QString("Circle to play !"));

        ModalBoxAnswer ok("OK");
        ClickCell(circles.back().Row, circles.back().Col);  // the last empty cell
        QVERIFY(ok.Answered());
        QCOMPARE(ok.Text(), QString("It's a draw!"));
        QCOMPARE(ok.Icon(), QMessageBox::Information);
        QCOMPARE(StatusText(), QString("It's a draw!"));
        QCOMPARE(Game.Outcome, goDrawn);
        QCOMPARE(Game.MoveCount, 256);
        for (int row = 0; row < 16; ++row) {
            for (int col = 0; col < 16; ++col) {
                QCOMPARE(Game.Board[row][col],
                         DrawnBoard[row][col] == 'X' ? tileCross : tileCircle);
                QVERIFY2(ShowsItsTile(row, col, false),
                         qPrintable(QString("cell %1,%2").arg(row).arg(col)));
            }
        }

        QVERIFY(PressKey(Qt::Key_F3));  // Step Back reopens the drawn game
        QCOMPARE(Game.Outcome, goPlaying);
        QCOMPARE(Game.MoveCount, 255);
        QCOMPARE(Game.Board[circles.back().Row][circles.back().Col], tileEmpty);
        QCOMPARE(StatusText(), QString("Circle to play !"));
    }
};

QTEST_MAIN(FullBoardDrawTest)
#include "FullBoardDrawTest.moc"
