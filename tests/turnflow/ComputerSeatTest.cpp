// A computer seat in play: its reply to a human's move, the commands it
// refuses while it is to move, the seat switches, and the player types that
// the settings file receives when the window is closed with "Quit".
#include <QtTest>

#include "game/GameState.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

class ComputerSeatTest : public WindowTest {
    Q_OBJECT

    // "Quit" from the "Game" menu, then the forms are torn down as at the
    // program's end; returns the settings file as written.
    QString QuitAndReadSettings() {
        if (!Choose(Form1->Game1, Form1->Quit1)) {
            return QStringLiteral("the Game menu did not open");
        }
        if (Form1->isVisible()) {
            return QStringLiteral("Quit left the window open");
        }
        StopWindow();
        return settings_->Read();
    }

private slots:
    void computerRepliesWithItsLevelsChoice_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("COM1") << int(ptCOM1);
        QTest::newRow("COM2") << int(ptCOM2);
    }

    void computerRepliesWithItsLevelsChoice() {
        QFETCH(int, level);
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"ConnectLength", 5},
                                 {"PlayerType0", ptHuman},
                                 {"PlayerType1", level}}));
        ClickCell(6, 6);
        const TCellPos first = ForetoldChoice(level, 4711);
        QTRY_COMPARE(Game.MoveCount, 2);
        QVERIFY(Game.Moves[1] == first);
        QVERIFY(LetTicksPass(5));  // the human is to move: ticks do nothing
        QCOMPARE(Game.MoveCount, 2);

        ClickCell(9, 6);
        QCOMPARE(Game.MoveCount, 3);
        // Here the two levels choose different cells, so the reply tells which one played.
        const TCellPos expected = ForetoldChoice(level, 1234);
        QVERIFY(ForetoldChoice(level == ptCOM1 ? ptCOM2 : ptCOM1, 1234) != expected);
        StatusTexts status;

        ClickCell(12, 12);  // the computer is to move: the click is ignored
        QCOMPARE(Game.MoveCount, 3);
        QCOMPARE(Game.Board[12][12], tileEmpty);

        QTRY_COMPARE(Game.MoveCount, 4);
        const TCellPos reply = Game.Moves[3];
        QVERIFY2(reply == expected, qPrintable(QString("played %1,%2, chose %3,%4")
                                                   .arg(reply.Row)
                                                   .arg(reply.Col)
                                                   .arg(expected.Row)
                                                   .arg(expected.Col)));
        QCOMPARE(Game.Board[reply.Row][reply.Col], tileCircle);
        QCOMPARE(status.Shown(), QStringList({"Computer is thinking...", "Cross to play !"}));
        QVERIFY(ShowsItsTile(reply.Row, reply.Col, true));  // the last move's marker
        QVERIFY(ShowsItsTile(9, 6, false));
    }

    // Between two ticks of a game between two computers it is always a
    // computer's turn; the commands are triggered there, with no tick between.
    void commandsDuringAComputersTurnDoNothing() {
        QVERIFY(StartOnSettings({{"SizeY", 32},
                                 {"SizeX", 32},
                                 {"ConnectLength", 8},
                                 {"PlayerType0", ptCOM1},
                                 {"PlayerType1", ptCOM2},
                                 {"HintType", htCOM1}}));
        ModalBoxAnswer resultBox(
            "OK");  // no result is expected; if one came, it must not block the test
        resultBox.KeepAnswering();
        QTRY_VERIFY(Game.MoveCount >= 3 && Game.CurrentPlayer == 1);
        const int32_t moves = Game.MoveCount;
        const QImage picture = BackBuffer.copy();
        StatusTexts status;

        // The keys are pressed with no tick between them, in the active window
        // (else they would do nothing for another reason).
        QVERIFY(Form1->isActiveWindow());
        QTest::keyClick(Form1, Qt::Key_F3);  // Step Back
        QTest::keyClick(Form1, Qt::Key_F4);  // Hint
        Form1->SwitchtoCOM11->trigger();     // COM2 is to move: it stays COM2
        QCOMPARE(Game.MoveCount, moves);
        QCOMPARE(Game.CurrentPlayer, 1);
        QVERIFY(!Game.HintShown);
        QCOMPARE(Game.PlayerType[0], ptCOM1);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QVERIFY(BackBuffer == picture);
        QVERIFY(status.Shown().isEmpty());

        QTRY_VERIFY(Game.MoveCount > moves + 1);  // and the game goes on
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QVERIFY(!resultBox.Answered());
    }

    // Two computers play to the end on the timer; after it a release on the
    // board asks nothing and moves nothing.
    void finishedComputerGameAsksNothing() {
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"ConnectLength", 4},
                                 {"PlayerType0", ptCOM1},
                                 {"PlayerType1", ptCOM2}}));
        ModalBoxAnswer ok("OK");
        QTRY_VERIFY_WITH_TIMEOUT(ok.Answered(), 30000);
        QVERIFY(Game.Outcome != goPlaying);
        QCOMPARE(StatusText(), ok.Text());
        const int32_t moves = Game.MoveCount;

        ModalBoxAnswer unexpected("Yes");
        ClickCell(0, 0, Qt::RightButton);
        ClickCell(15, 15);
        QVERIFY(LetTicksPass(5));
        QVERIFY(!unexpected.Answered());
        QCOMPARE(Game.MoveCount, moves);
        QCOMPARE(Game.PlayerType[0], ptCOM1);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StatusText(), ok.Text());
    }

    void switchedSeatMovesAndIsWrittenOnQuit_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("line");
        QTest::newRow("Switch to COM1") << int(ptCOM1) << "PlayerType1=1\n";
        QTest::newRow("Switch to COM2") << int(ptCOM2) << "PlayerType1=2\n";
    }

    void switchedSeatMovesAndIsWrittenOnQuit() {
        QFETCH(int, level);
        QFETCH(QString, line);
        QVERIFY(StartOnSettings(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptHuman}}));
        ClickCell(8, 8);
        QVERIFY(LetTicksPass(3));
        QCOMPARE(Game.MoveCount, 1);  // two humans: nobody moves on the timer

        QVERIFY(
            Choose(Form1->Tools1, level == ptCOM1 ? Form1->SwitchtoCOM11 : Form1->SwitchtoCOM21));
        QCOMPARE(Game.PlayerType[1], level);
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(StatusText(), QString("Cross to play !"));

        const QString written = QuitAndReadSettings();
        QVERIFY2(written.contains("PlayerType0=0\n") && written.contains(line),
                 qPrintable(written));
    }

    // "Stop game ?" answered Yes hands both seats to humans for good: after
    // "New" nobody moves on the timer, and the settings file says so.
    void stopGameYesKeepsBothSeatsHuman() {
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"ConnectLength", 8},
                                 {"PlayerType0", ptCOM2},
                                 {"PlayerType1", ptCOM1}}));
        QTRY_VERIFY(Game.MoveCount >= 2);
        ModalBoxAnswer yes("Yes");
        ClickCell(15, 15, Qt::RightButton);
        QVERIFY(yes.Answered());
        QCOMPARE(yes.Text(), QString("Stop game ?"));

        QVERIFY(Choose(Form1->Game1, Form1->New1));
        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(Game.PlayerType[1], ptHuman);
        QVERIFY(LetTicksPass(5));
        QCOMPARE(Game.MoveCount, 0);
        ClickCell(2, 3);  // the first seat is played with the mouse now
        QCOMPARE(Game.Board[2][3], tileCross);

        const QString written = QuitAndReadSettings();
        QVERIFY2(written.contains("PlayerType0=0\n") && written.contains("PlayerType1=0\n"),
                 qPrintable(written));
    }
};

QTEST_MAIN(ComputerSeatTest)
#include "ComputerSeatTest.moc"
