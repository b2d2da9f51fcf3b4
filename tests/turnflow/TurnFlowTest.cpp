// The basic turns: a human's click, the computer's reply on the timer, the
// result box, the "Stop game ?" question, and which cell a release names.
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// Notes the status line's text each time the status bar is painted.
class StatusPaints : public QObject {
public:
    // The bar is watched and not owned. Qt drops the filter when this object is destroyed, so it
    // can live on a test's stack.
    explicit StatusPaints(QWidget* statusBar) : statusBar_(statusBar) {
        statusBar->installEventFilter(this);
    }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter runs before the widget handles the event, so this is the text about to be
        // painted. Repeated paints of one text are each noted.
        if (watched == statusBar_ && event->type() == QEvent::Paint) texts << StatusText();
        // The event has to go on to the status bar; returning true would keep the bar from
        // painting.
        return false;
    }

private:
    QWidget* statusBar_;
};

}  // namespace

// Each test starts its own game with StartOnSettings and reads the outcome from the shared Game. A
// human's move is complete when the click returns and is compared at once; a computer's move comes
// on the timer and has to be waited for with a QTRY macro.
class TurnFlowTest : public WindowTest {
    Q_OBJECT

    QWidget* Board() const { return Form1->PaintBox1; }

private slots:
    void computerRepliesToAHumanClick() {
        QVERIFY(StartOnSettings(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptCOM2}}));
        // Has to exist before the click to catch the paints of the reply. The check further down
        // skips whatever was painted before the first thinking text, then expects exactly one
        // paint of each of the two texts.
        StatusPaints paints(Form1->StatusBar1);
        ClickCell(7, 9);
        QCOMPARE(Game.Board[7][9], tileCross);
        // Still one move: the reply is not made inside the click.
        QCOMPARE(Game.MoveCount, 1);
        QTRY_COMPARE(Game.MoveCount, 2);
        // The computer's thinking was on screen before its move was.
        QCOMPARE(paints.texts.mid(paints.texts.indexOf("Computer is thinking...")),
                 QStringList({"Computer is thinking...", "Cross to play !"}));
        const TCellPos reply = Game.Moves[1];
        QCOMPARE(Game.Board[reply.Row][reply.Col], tileCircle);
        QCOMPARE(StatusText(), QString("Cross to play !"));
        // A click on an occupied cell is ignored.
        ClickCell(7, 9);
        QCOMPARE(Game.MoveCount, 2);
    }

    void humanWinIsAnnouncedInStatusLineAndBox() {
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"ConnectLength", 4},
                                 {"PlayerType0", ptHuman},
                                 {"PlayerType1", ptHuman},
                                 {"BeginTile", btCircle}}));
        // Three rounds put Circle on rows 0 to 2 of column 4 and Cross beside it in column 5.
        // Circle's next tile at (3,4) makes four in the column as move 7, before Cross can
        // complete its own.
        for (int row = 0; row < 3; ++row) {
            ClickCell(row, 4);
            ClickCell(row, 5);
        }
        // Must be set up before the winning click, which does not return while the box is open.
        ModalBoxAnswer ok("OK");
        ClickCell(3, 4);  // returns once the box has been answered
        QVERIFY(ok.Answered());
        QCOMPARE(ok.Text(), QString("Circle wins !"));
        QCOMPARE(ok.Caption(), QString("Gridmoor"));
        QCOMPARE(ok.Icon(), QMessageBox::Information);
        QCOMPARE(StatusText(), QString("Circle wins !"));
        QCOMPARE(Game.Outcome, goWon);
        ClickCell(10, 10);  // the game is over
        QCOMPARE(Game.MoveCount, 7);
        QCOMPARE(StatusText(), QString("Circle wins !"));
    }

    void computerWinIsAnnouncedFromTheTimerWhileBusy() {
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"ConnectLength", 4},
                                 {"PlayerType0", ptCOM2},
                                 {"PlayerType1", ptCOM1}}));
        ModalBoxAnswer ok("OK");
        // Both start at values that fail the checks below, so the test cannot pass if the callback
        // never runs.
        bool busyWhileShown = false;
        int movesWhileShown = -1;
        // Runs while the box is open, inside the timer tick that ended the game. The box has its
        // own event loop, in which the timer can tick again; Busy must still be set then, and the
        // move count must not change before the box is closed.
        ok.OnShown([&] {
            busyWhileShown = Game.Busy;
            movesWhileShown = Game.MoveCount;
        });
        QTRY_VERIFY_WITH_TIMEOUT(ok.Answered(), 60000);
        QVERIFY(busyWhileShown);
        QCOMPARE(Game.MoveCount, movesWhileShown);
        // The test does not settle which side wins, so each possible result is accepted, as long
        // as the status line agrees with the box.
        QVERIFY(ok.Text() == "Cross wins !" || ok.Text() == "Circle wins !" ||
                ok.Text() == "It's a draw!");
        QCOMPARE(StatusText(), ok.Text());
        // The answer can be noted before the tick that opened the box has finished, so the flag is
        // waited for.
        QTRY_VERIFY(!Game.Busy);
    }

    void releaseNamesTheCellUnderThePointer_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("row");  // -1: nothing is played
        QTest::addColumn<int>("col");
        // Cells are 16 pixels wide. The press at (40,40) is in row 2, column 2, but the release at
        // (81,63) is in row 3, column 5, and that cell is played.
        QTest::newRow("other cell than pressed")
            << QPoint(40, 40) << QPoint(5 * 16 + 1, 3 * 16 + 15) << 3 << 5;
        // The expected cells follow integer division that truncates toward zero: -15 / 16 is 0, so
        // up to 15 pixels left of or above the board still name the first column or row. At -16
        // the result is -1, and at 256 it is 16, one past the last cell.
        QTest::newRow("15 left of the board") << QPoint(8, 72) << QPoint(-15, 72) << 4 << 0;
        QTest::newRow("1 above the board") << QPoint(72, 8) << QPoint(72, -1) << 0 << 4;
        QTest::newRow("16 left of the board") << QPoint(8, 72) << QPoint(-16, 72) << -1 << -1;
        QTest::newRow("right of the board") << QPoint(250, 72) << QPoint(256, 72) << -1 << -1;
        QTest::newRow("below the board") << QPoint(72, 250) << QPoint(72, 256) << -1 << -1;
    }

    void releaseNamesTheCellUnderThePointer() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, row);
        QFETCH(int, col);
        QVERIFY(StartOnSettings(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptHuman}}));
        QTest::mousePress(Board(), Qt::LeftButton, {}, press);
        QTest::mouseMove(Board(), release);
        QTest::mouseRelease(Board(), Qt::LeftButton, {}, release);
        // The button must count as released even when the pointer has left the board.
        QVERIFY(!Game.MouseDown);
        if (row < 0) {
            QCOMPARE(Game.MoveCount, 0);
            QCOMPARE(StatusText(), QString("Cross to play !"));
        } else {
            QCOMPARE(Game.MoveCount, 1);
            QCOMPARE(Game.Board[row][col], tileCross);
            QCOMPARE(StatusText(), QString("Circle to play !"));
        }
    }

    void stopGameQuestion_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("answer");
        QTest::newRow("left, Yes") << int(Qt::LeftButton) << "Yes";
        QTest::newRow("right, No") << int(Qt::RightButton) << "No";
        QTest::newRow("middle, Yes") << int(Qt::MiddleButton) << "Yes";
    }

    // With both seats computers, any release on the board asks "Stop game ?".
    void stopGameQuestion() {
        QFETCH(int, button);
        QFETCH(QString, answer);
        QVERIFY(StartOnSettings({{"PlayerType0", ptCOM1}, {"PlayerType1", ptCOM2}}));
        // Two moves mean that both computers have played before the game is interrupted.
        QTRY_VERIFY(Game.MoveCount >= 2);
        ModalBoxAnswer box(answer);
        int seatsWhileAsked[2] = {-1, -1};
        // The seats are read while the question is open: both are already human, so no computer is
        // to move behind the box.
        box.OnShown([&] {
            seatsWhileAsked[0] = Game.PlayerType[0];
            seatsWhileAsked[1] = Game.PlayerType[1];
        });
        ClickCell(0, 0, Qt::MouseButton(button));
        QVERIFY(box.Answered());
        QCOMPARE(box.Text(), QString("Stop game ?"));
        QCOMPARE(seatsWhileAsked[0], ptHuman);
        QCOMPARE(seatsWhileAsked[1], ptHuman);
        // Taken after the answer, as the base for both branches.
        const int moves = Game.MoveCount;
        if (answer == "Yes") {
            QCOMPARE(Game.PlayerType[0], ptHuman);
            QCOMPARE(Game.PlayerType[1], ptHuman);
            // Counting ticks shows that the timer is still running, so an unchanged move count
            // comes from the human seats and not from a stopped timer.
            int ticks = 0;  // let the timer tick: no computer moves any more
            connect(Form1->Timer1, &QTimer::timeout, this, [&ticks] { ++ticks; });
            QTRY_VERIFY(ticks >= 5);
            QCOMPARE(Game.MoveCount, moves);
        } else {
            // No gives each seat its former level back, not just some computer level, and the game
            // goes on by itself.
            QCOMPARE(Game.PlayerType[0], ptCOM1);
            QCOMPARE(Game.PlayerType[1], ptCOM2);
            QTRY_VERIFY(Game.MoveCount > moves);
        }
    }
};

QTEST_MAIN(TurnFlowTest)
#include "TurnFlowTest.moc"
