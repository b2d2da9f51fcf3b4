// "Step Back" against a computer: one move per command, the seat whose move
// is taken back becomes human, and a finished game is reopened.
#include <QtTest>

#include "game/GameState.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

bool StepBack() { return Choose(Form1->Tools1, Form1->StepBack1); }

}  // namespace

class StepBackTest : public WindowTest {
    Q_OBJECT

private slots:
    void takesBackTheComputersMoveThenTheHumans() {
        QVERIFY(StartOnSettings(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptCOM1}}));
        const QImage freshPicture = BackBuffer.copy();
        QVERIFY(StepBack());  // nothing to take back
        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(Game.PlayerType[1], ptCOM1);
        QCOMPARE(StatusText(), QString("Cross to play !"));
        QVERIFY(BackBuffer == freshPicture);

        ClickCell(7, 7);
        QTRY_COMPARE(Game.MoveCount, 2);
        const TCellPos reply = Game.Moves[1];
        QVERIFY(PressKey(Qt::Key_F4));  // a hint, which goes with the Step Back
        QVERIFY(Game.HintShown);
        const TCellPos hint = Game.HintCell;

        QVERIFY(StepBack());  // the computer's move; its seat becomes human
        QCOMPARE(Game.MoveCount, 1);
        QVERIFY(!Game.HintShown);
        QVERIFY(ShowsItsTile(hint.Row, hint.Col, false));
        QCOMPARE(Game.Board[reply.Row][reply.Col], tileEmpty);
        QCOMPARE(Game.CurrentPlayer, 1);
        QCOMPARE(Game.PlayerType[1], ptHuman);
        QCOMPARE(StatusText(), QString("Circle to play !"));
        QVERIFY(ShowsItsTile(7, 7, true));
        QVERIFY(ShowsItsTile(reply.Row, reply.Col, false));
        QVERIFY(LetTicksPass(5));
        QCOMPARE(Game.MoveCount, 1);

        QVERIFY(StepBack());  // the human's move
        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(Game.Board[7][7], tileEmpty);
        QCOMPARE(Game.CurrentPlayer, 0);
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(Game.PlayerType[1], ptHuman);
        QCOMPARE(StatusText(), QString("Cross to play !"));
        QVERIFY(BackBuffer == freshPicture);
    }

    // Circle gets an open three, then its seat is handed to COM1, which
    // completes the line on the next tick.
    void reopensTheGameAfterTheComputersWin() {
        QVERIFY(StartTwoPeople(16, 16, 4));
        for (const TCellPos cell :
             {TCellPos{10, 0}, {5, 5}, {10, 2}, {5, 6}, {10, 4}, {5, 7}, {12, 12}}) {
            ClickCell(cell.Row, cell.Col);
        }
        ModalBoxAnswer ok("OK");
        QVERIFY(Choose(Form1->Tools1, Form1->SwitchtoCOM11));
        QTRY_VERIFY(ok.Answered());
        QCOMPARE(ok.Text(), QString("Circle wins !"));
        QCOMPARE(StatusText(), QString("Circle wins !"));
        QCOMPARE(Game.Outcome, goWon);
        const TCellPos win = Game.Moves[7];
        QCOMPARE(win.Row, 5);
        QVERIFY(win.Col == 4 || win.Col == 8);
        TCellPos line[4];
        std::copy(Game.WinLine, Game.WinLine + 4, line);
        for (const TCellPos cell : line) {
            QVERIFY(ShowsItsTile(cell.Row, cell.Col, true));
        }

        QVERIFY(StepBack());  // the seat to move is the human loser's; it works after the end
        QCOMPARE(Game.Outcome, goPlaying);
        QCOMPARE(Game.MoveCount, 7);
        QCOMPARE(Game.Board[win.Row][win.Col], tileEmpty);
        QCOMPARE(Game.CurrentPlayer, 1);
        QCOMPARE(Game.PlayerType[1], ptHuman);
        QCOMPARE(StatusText(), QString("Circle to play !"));
        for (const TCellPos cell : line) {  // the line's marker is gone
            QVERIFY(ShowsItsTile(cell.Row, cell.Col, false));
        }
        QVERIFY(ShowsItsTile(12, 12, true));
        QVERIFY(LetTicksPass(5));
        QCOMPARE(Game.MoveCount, 7);
    }

    // Cross gets an open three, Circle's seat is handed to COM2, which can
    // block one end only; Cross wins at the other with COM2 to move.
    void computerSeatStaysAComputerAfterTheHumansWin() {
        QVERIFY(StartTwoPeople(16, 16, 4));
        for (const TCellPos cell : {TCellPos{5, 5}, {0, 0}, {5, 6}, {0, 15}, {5, 7}}) {
            ClickCell(cell.Row, cell.Col);
        }
        QVERIFY(Choose(Form1->Tools1, Form1->SwitchtoCOM21));
        QTRY_COMPARE(Game.MoveCount, 6);
        const int winningCol = Game.Board[5][4] == tileEmpty ? 4 : 8;
        {
            ModalBoxAnswer ok("OK");
            ClickCell(5, winningCol);
            QVERIFY(ok.Answered());
            QCOMPARE(ok.Text(), QString("Cross wins !"));
        }
        QCOMPARE(StatusText(), QString("Cross wins !"));
        QCOMPARE(Game.CurrentPlayer, 1);

        // Game over with COM2 to move: no move on the timer or by a click,
        // and "Switch to COM1" leaves the seat at COM2.
        QVERIFY(LetTicksPass(5));
        ClickCell(12, 12);
        QCOMPARE(Game.MoveCount, 7);
        QCOMPARE(Game.Board[12][12], tileEmpty);
        QVERIFY(Choose(Form1->Tools1, Form1->SwitchtoCOM11));
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StatusText(), QString("Cross wins !"));

        QVERIFY(StepBack());
        QCOMPARE(Game.Outcome, goPlaying);
        QCOMPARE(Game.MoveCount, 6);
        QCOMPARE(Game.Board[5][winningCol], tileEmpty);
        QCOMPARE(Game.CurrentPlayer, 0);
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StatusText(), QString("Cross to play !"));
        ClickCell(12, 12);  // and COM2 replies
        QTRY_COMPARE(Game.MoveCount, 8);
    }
};

QTEST_MAIN(StepBackTest)
#include "StepBackTest.moc"
