// "Step Forward" (Shift+F3) plays again the moves that "Step Back" took back, as
// real moves; the list of them survives what does not move and goes with any
// other move, "New" and a confirmed Options dialog.
#include <QtTest>
#include <functional>

#include "dialogs/Unit3.h"
#include "game/GameState.h"
#include "tests/gamefiles/GameFilesSupport.h"
#include "tests/support/WindowTest.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

bool StepBack() { return PressKey(Qt::Key_F3); }

// Four moves on a 16 by 16 board, far from any line.
constexpr TCellPos FourMoves[] = {{5, 5}, {0, 0}, {5, 6}, {0, 15}};

void PlayFourMoves() {
    for (const TCellPos cell : FourMoves) ClickCell(cell.Row, cell.Col);
}

bool OptionsAnswered(const QString& dialogButton, const QString& answer) {
    TModalScript script;
    script.Then(
        "the Options dialog", [](QWidget* modal) { return modal == OKBottomDlg; },
        Click(dialogButton));
    if (!answer.isEmpty()) {
        script.Then("the question", IsBox("Start a new game ?", QMessageBox::Question),
                    Click(answer));
    }
    return ChooseScripted(Form1->Game1, Form1->Options1, script);
}

}  // namespace

class StepForwardTest : public WindowTest {
    Q_OBJECT

    // 16 by 16, lines of 4, hints by COM1; Cross human, Circle `seat1`.
    [[nodiscard]] bool Start(int32_t seat1 = ptHuman) {
        return StartOnSettings({{"SizeY", 16},
                                {"SizeX", 16},
                                {"ConnectLength", 4},
                                {"PlayerType0", ptHuman},
                                {"PlayerType1", seat1},
                                {"HintType", htCOM1}});
    }

private slots:
    // The list survives a hint, a cancelled Options dialog and one answered No;
    // each move played again clears the hint and names the player to move.
    void playsAgainWhatStepBackTookBack() {
        QVERIFY(Start());
        PlayFourMoves();
        const TGameCopy played;
        const QImage playedPicture = GrabBoard();
        for (int i = 0; i < 3; ++i) QVERIFY(StepBack());
        QCOMPARE(Game.MoveCount, 1);

        QVERIFY(PressKey(Qt::Key_F4));
        QVERIFY(Game.HintShown);
        QVERIFY(OptionsAnswered("Cancel", ""));
        QVERIFY(OptionsAnswered("OK", "No"));
        QCOMPARE(Game.MoveCount, 1);

        QVERIFY(StepForward());
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Board[0][0], tileCircle);
        QVERIFY(!Game.HintShown);
        QCOMPARE(StatusText(), QString("Cross to play !"));
        QVERIFY(ShowsItsTile(0, 0, true));  // the last-move marker
        QVERIFY(ShowsItsTile(5, 5, false));

        QVERIFY(StepForward());
        QVERIFY(StepForward());
        QVERIFY(played.SamePosition());
        QCOMPARE(StatusText(), QString("Cross to play !"));
        QVERIFY(GrabBoard() == playedPicture);
        QVERIFY(StepForward());  // nothing left to play again
        QVERIFY(played.SamePosition());
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(Game.PlayerType[1], ptHuman);
    }

    // The winning move played again ends the game as it did the first time: its
    // box, the result in the status line, the winning line and its marker.
    void announcesTheEndAgain() {
        QVERIFY(Start());
        ClickCells({{10, 0}, {0, 0}, {10, 1}, {0, 2}, {10, 2}, {0, 4}});
        {
            ModalBoxAnswer ok("OK");
            ClickCell(10, 3);
            QVERIFY(ok.Answered());
        }
        QCOMPARE(Game.Outcome, goWon);
        const TGameCopy won;
        const QImage wonPicture = GrabBoard();
        QVERIFY(StepBack());
        QVERIFY(StepBack());
        QCOMPARE(Game.Outcome, goPlaying);

        QVERIFY(StepForward());
        ModalBoxAnswer ok("OK");
        QVERIFY(StepForward());
        QTRY_VERIFY(ok.Answered());
        QCOMPARE(ok.Text(), QString("Cross wins !"));
        QCOMPARE(StatusText(), QString("Cross wins !"));
        QVERIFY(won.SamePosition());
        QVERIFY(GrabBoard() == wonPicture);
    }

    // After two moves were taken back: whatever comes between, the next Shift+F3
    // plays the cell of the row (none when the list is gone: that cell stays empty).
    void whatKeepsAndWhatDropsTheList_data() {
        QTest::addColumn<std::function<bool()>>("between");
        QTest::addColumn<int>("moveCount");  // after the Shift+F3
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // The list is [(5, 6), (0, 15)], (5, 6) next.
        QTest::newRow("a move on the next cell keeps the rest") << std::function<bool()>([] {
            ClickCell(5, 6);
            return Game.MoveCount == 3;
        }) << 4 << 0 << 15;
        QTest::newRow("another move drops it") << std::function<bool()>([] {
            ClickCell(9, 9);
            return Game.MoveCount == 3;
        }) << 3 << 5 << 6;
        QTest::newRow("New drops it")
            << std::function<bool()>([] { return PressKey(Qt::Key_F2) && Game.MoveCount == 0; })
            << 0 << 0 << 0;
        QTest::newRow("a confirmed Options dialog drops it")
            << std::function<bool()>([] { return OptionsAnswered("OK", "Yes"); }) << 0 << 5 << 5;
    }

    void whatKeepsAndWhatDropsTheList() {
        QFETCH(std::function<bool()>, between);
        QFETCH(int, moveCount);
        QFETCH(int, row);
        QFETCH(int, col);
        QVERIFY(Start());
        PlayFourMoves();
        QVERIFY(StepBack());
        QVERIFY(StepBack());
        QVERIFY(between());
        const TGameCopy before;
        QVERIFY(StepForward());
        QCOMPARE(Game.MoveCount, moveCount);
        if (moveCount == before.State().MoveCount) {
            QVERIFY(before.SameBytes());
            QCOMPARE(Game.Board[row][col], tileEmpty);
        } else {
            QCOMPARE(Game.Moves[moveCount - 1], (TCellPos{row, col}));
        }
    }

    // A seat handed to a computer keeps the list; the computer's move on the next
    // cell keeps the rest, and Step Forward leaves the seats as they are.
    void computerMoveOnTheNextCellKeepsTheRest() {
        QVERIFY(Start());
        ClickCell(7, 7);
        const TCellPos reply = ForetoldChoice(ptCOM1, 1234);
        ClickCells({reply, {0, 0}});
        QVERIFY(StepBack());
        QVERIFY(StepBack());
        QCOMPARE(Game.CurrentPlayer, 1);
        std::srand(1234);  // the computer draws as it did for the foretold choice
        QVERIFY(Choose(Form1->Tools1, Form1->SwitchtoCOM11));
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Moves[1], reply);
        QVERIFY(StepForward());
        QCOMPARE(Game.MoveCount, 3);
        QCOMPARE(Game.Board[0][0], tileCross);
        QCOMPARE(Game.PlayerType[0], ptHuman);
        QCOMPARE(Game.PlayerType[1], ptCOM1);
        QTRY_COMPARE(Game.MoveCount, 4);  // and the computer seat plays on
    }
};

QTEST_MAIN(StepForwardTest)
#include "StepForwardTest.moc"
