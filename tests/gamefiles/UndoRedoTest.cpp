// "Undo Move" (Ctrl+Z) takes moves back until a human seat's move has gone and
// "Redo Move" (Ctrl+Shift+Z) plays them again up to the next human move; neither
// changes a seat. Their items and Step Forward's are enabled only where they can
// do anything.
#include <QtTest>

#include "game/GameState.h"
#include "tests/gamefiles/GameFilesSupport.h"
#include "tests/support/WindowTest.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

bool PressWith(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!Form1->isActiveWindow()) {
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1)) return false;
    }
    QTest::keyClick(Form1, key, modifiers);
    return true;
}

bool Undo() { return PressWith(Qt::Key_Z, Qt::ControlModifier); }
bool Redo() { return PressWith(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

// Which of Step Forward, Undo Move and Redo Move are enabled, as "SF U R" with
// a dash for each disabled one.
QString Enabled() {
    return QString("%1 %2 %3")
        .arg(Form1->MoveHistory()->StepForward1->isEnabled() ? "SF" : "-")
        .arg(Form1->MoveHistory()->UndoMove1->isEnabled() ? "U" : "-")
        .arg(Form1->MoveHistory()->RedoMove1->isEnabled() ? "R" : "-");
}

}  // namespace

class UndoRedoTest : public WindowTest {
    Q_OBJECT

    // 16 by 16, lines of 4, hints by COM1, the seats of `seat0` and `seat1`.
    [[nodiscard]] bool Start(int32_t seat0, int32_t seat1) {
        return StartOnSettings({{"SizeY", 16},
                                {"SizeX", 16},
                                {"ConnectLength", 4},
                                {"PlayerType0", seat0},
                                {"PlayerType1", seat1},
                                {"HintType", htCOM1}});
    }

private slots:
    // Between two people each command walks one move, back to the empty board
    // and forward to the same position, with the items following.
    void betweenTwoPeopleOneMoveEach() {
        QVERIFY(Start(ptHuman, ptHuman));
        QCOMPARE(Enabled(), QString("- - -"));
        ClickCells({{5, 5}, {0, 0}, {5, 6}});
        QCOMPARE(Enabled(), QString("- U -"));
        const TGameCopy played;
        const QImage playedPicture = GrabBoard();
        QVERIFY(Undo());
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(StatusText(), QString("Cross to play !"));
        QCOMPARE(Enabled(), QString("SF U R"));
        QVERIFY(Undo());
        QVERIFY(Undo());
        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(Enabled(), QString("SF - R"));
        const TGameCopy empty;
        QVERIFY(Undo());  // disabled: nothing happens
        QVERIFY(empty.SameBytes());

        QVERIFY(Redo());
        QCOMPARE(Game.MoveCount, 1);
        QCOMPARE(Game.Moves[0], (TCellPos{5, 5}));
        QCOMPARE(StatusText(), QString("Circle to play !"));
        QVERIFY(Redo());
        QVERIFY(Redo());
        QVERIFY(played.SamePosition());
        QVERIFY(GrabBoard() == playedPicture);
        QCOMPARE(Enabled(), QString("- U -"));
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(Game.PlayerType[1], ptHuman);
    }

    // Against COM2 Undo takes back the player's move and the reply, the seat stays
    // COM2 and waits; Redo plays the player's move again and COM2 replies anew.
    void againstTheComputerAMoveAndItsReply() {
        QVERIFY(Start(ptHuman, ptCOM2));
        ClickCell(7, 7);
        QTRY_COMPARE(Game.MoveCount, 2);
        ClickCell(0, 0);
        QTRY_COMPARE(Game.MoveCount, 4);
        QCOMPARE(Enabled(), QString("- U -"));
        const TCellPos reply = Game.Moves[1];

        QVERIFY(Undo());
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Moves[1], reply);
        QCOMPARE(Game.Board[0][0], tileEmpty);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StatusText(), QString("Cross to play !"));
        QVERIFY(Undo());
        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(Enabled(), QString("SF - R"));
        QVERIFY(LetTicksPass(3));
        QCOMPARE(Game.MoveCount, 0);  // the cross is to move, the computer waits

        QVERIFY(Redo());
        QCOMPARE(Game.Moves[0], (TCellPos{7, 7}));
        QTRY_COMPARE(Game.MoveCount, 2);  // the computer's reply, on its tick
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(Form1->MoveHistory()->UndoMove1->isEnabled(), true);
    }

    // With the computer moving first, its opening move is no human's: Undo stops
    // short of it and is disabled until the player has moved.
    void theComputersFirstMoveStays() {
        QVERIFY(Start(ptCOM2, ptHuman));
        QTRY_COMPARE(Game.MoveCount, 1);
        const TCellPos opening = Game.Moves[0];
        QCOMPARE(Enabled(), QString("- - -"));
        ClickCell(opening.Row == 0 ? 15 : 0, 0);
        QTRY_COMPARE(Game.MoveCount, 3);
        QVERIFY(Undo());
        QCOMPARE(Game.MoveCount, 1);
        QCOMPARE(Game.Moves[0], opening);
        QCOMPARE(Game.PlayerType[0], ptCOM2);
        QCOMPARE(StatusText(), QString("Circle to play !"));
        QCOMPARE(Enabled(), QString("SF - R"));
    }

    // After the player's winning move the computer's seat is to move: Undo takes
    // back the winning move only and the seat stays a computer; Redo wins again.
    void thePlayersWinningMove() {
        QVERIFY(Start(ptHuman, ptHuman));
        ClickCells({{10, 0}, {0, 0}, {10, 1}, {0, 2}, {10, 2}, {0, 4}});
        {
            ModalBoxAnswer ok("OK");
            ClickCell(10, 3);
            QVERIFY(ok.Answered());
        }
        QVERIFY(Choose(Form1->Tools1, Form1->SwitchtoCOM21));  // the circle's seat, after the end
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(Enabled(), QString("- U -"));
        QVERIFY(Undo());
        QCOMPARE(Game.MoveCount, 6);
        QCOMPARE(Game.Outcome, goPlaying);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(Enabled(), QString("SF U R"));
        ModalBoxAnswer ok("OK");
        QVERIFY(Redo());
        QTRY_VERIFY(ok.Answered());
        QCOMPARE(ok.Text(), QString("Cross wins !"));
        QCOMPARE(Game.Outcome, goWon);
        QCOMPARE(Enabled(), QString("- U -"));
    }

    // Two computers: no human seat, so neither command can do anything.
    void noHumanSeat() {
        QVERIFY(Start(ptCOM1, ptCOM1));
        QTRY_VERIFY(Game.MoveCount >= 2);
        QCOMPARE(Form1->MoveHistory()->UndoMove1->isEnabled(), false);
        QCOMPARE(Form1->MoveHistory()->RedoMove1->isEnabled(), false);
    }
};

QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
