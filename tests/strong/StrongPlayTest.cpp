// The strong level as a player meets it: a game against a strong seat through
// real clicks, the seat kept across a restart, Strong Hint, the time per move,
// two strong seats playing each other out, and the frozen games of the other
// levels played in the window with the strong level in between.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "dialogs/Unit3.h"
#include "game/GameState.h"
#include "levels/LevelMove.h"
#include "levels/SearchPosition.h"
#include "tests/frozen/FrozenRuns.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "tools/SelfPlay.h"
#include "ui/BoardAccessibility.h"
#include "ui/MoveReasonText.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// The first empty cell in row-major order: a player who only ever builds along the top row.
TCellPos FirstEmptyCell() {
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            if (Game.Board[r][c] == tileEmpty) return {r, c};
        }
    }
    return {-1, -1};
}

QString Cell(TCellPos cell) { return QString("%1,%2").arg(cell.Row).arg(cell.Col); }

// Chooses a time in Tools > Strong Time per Move with the mouse.
bool ChooseMoveTime(const QString& caption) {
    QMenu* times = Form1->StrongLevel()->StrongTime1;
    QAction* item = nullptr;
    for (QAction* action : times->actions()) {
        if (action->text() == caption) item = action;
    }
    if (item == nullptr || !ClickMenuItem(Form1->Tools1, times->menuAction())) return false;
    if (!QTest::qWaitFor([times] { return times->isVisible(); })) return false;
    QTest::mouseClick(times, Qt::LeftButton, Qt::NoModifier, times->actionGeometry(item).center());
    Form1->activateWindow();
    return QTest::qWaitForWindowActive(Form1);
}

QString CheckedMoveTime() {
    for (QAction* action : Form1->StrongLevel()->StrongTime1->actions()) {
        if (action->isChecked()) return action->text();
    }
    return {};
}

}  // namespace

class StrongPlayTest : public WindowTest {
    Q_OBJECT

    // Waits for the strong level's move; false if it is not `expected`.
    bool StrongMoveIs(TCellPos expected) {
        const int32_t before = Game.MoveCount;
        if (!QTest::qWaitFor([before] { return Game.MoveCount == before + 1; }, 10000)) {
            qWarning("no move came");
            return false;
        }
        const TCellPos played = Game.Moves[before];
        if (!(played == expected)) {
            qWarning("played %s, the engine's move is %s", qPrintable(Cell(played)),
                     qPrintable(Cell(expected)));
        }
        return played == expected;
    }

private slots:
    void init() { UseQuickSearches(); }
    void cleanup() {
        WindowTest::cleanup();
        CommandLine = {};
    }

    // Cross clicks, Circle is handed to the strong level, which answers every
    // click with the engine's own move for the position and wins.
    void gameAgainstTheStrongSeatThroughClicks() {
        QVERIFY(StartTwoPeople(16, 16, 5));
        TStrongForesight engine;
        ClickCell(8, 8);
        QCOMPARE(StrongMark(), QString());
        QVERIFY(Choose(Form1->Tools1, Form1->StrongLevel()->SwitchtoStrong1));
        QCOMPARE(Game.PlayerType[1], ptCOM2);  // what the settings and the Options dialog see
        QCOMPARE(StrongMark(), QString("Strong: Circle"));

        ModalBoxAnswer result("OK");
        {
            StatusTexts status;
            QVERIFY(StrongMoveIs(engine.Next()));
            QCOMPARE(status.Shown(), QStringList({"Computer is thinking...", "Cross to play !"}));
            QVERIFY(ShowsItsTile(Game.Moves[1].Row, Game.Moves[1].Col, true));
            QVERIFY(!BoardBusy());
        }
        while (Game.Outcome == goPlaying && Game.MoveCount < 100) {
            const TCellPos mine = FirstEmptyCell();
            ClickCell(mine.Row, mine.Col);
            QCOMPARE(Game.Moves[Game.MoveCount - 1], mine);
            if (Game.Outcome != goPlaying) break;
            QVERIFY(StrongMoveIs(engine.Next()));
        }
        QTRY_VERIFY(result.Answered());
        QCOMPARE(result.Text(), QString("Circle wins !"));
        QCOMPARE(StatusText(), QString("Circle wins !"));
    }

    // Closed with a strong seat, the window opens with it again: COM2 in the
    // settings file and the Options dialog, the strong level at the board.
    void seatIsKeptAcrossARestart() {
        QVERIFY(StartTwoPeople(16, 16, 5));
        TStrongForesight engine;
        ClickCell(8, 8);
        QVERIFY(Choose(Form1->Tools1, Form1->StrongLevel()->SwitchtoStrong1));
        QVERIFY(StrongMoveIs(engine.Next()));
        QVERIFY(Choose(Form1->Game1, Form1->Quit1));
        StopWindow();
        QVERIFY(settings_->Read().contains("PlayerType1=2\n"));

        QVERIFY(StartWindow(settings_->FilePath()));
        TStrongForesight restarted;
        QCOMPARE(StrongMark(), QString("Strong: Circle"));
        QString shown;
        ModalBoxAnswer cancel("Cancel");
        cancel.OnShown([&shown] { shown = OKBottomDlg->ComboBox2->currentText(); });
        QVERIFY(Choose(Form1->Game1, Form1->Options1));
        QVERIFY(cancel.Answered());
        QCOMPARE(shown, QString("COM2"));

        ClickCell(6, 6);
        ClickCell(0, 0);  // the computer is to move: ignored
        QCOMPARE(Game.MoveCount, 1);
        const TCellPos strong = restarted.Next();
        QVERIFY2(ForetoldChoice(ptCOM2, 7) != strong, "COM2 would play the same cell here");
        QVERIFY(StrongMoveIs(strong));
    }

    // Shift+F4 marks the engine's move for the player to move as F4 marks its
    // level's; with hints set to "None" it does nothing, as F4.
    void strongHintMarksTheEnginesMove_data() {
        QTest::addColumn<int>("hintType");
        QTest::newRow("hints by COM1") << int(htCOM1);
        QTest::newRow("no hints") << int(htNone);
    }
    void strongHintMarksTheEnginesMove() {
        QFETCH(int, hintType);
        QVERIFY(StartTwoPeople(16, 16, 5, hintType));
        TStrongForesight engine;
        ClickCell(7, 7);
        ClickCell(7, 8);
        ClickCell(8, 8);
        StatusTexts status;
        QVERIFY(PressKey(Qt::Key_F4, Qt::ShiftModifier));
        if (hintType == htNone) {
            QVERIFY(!Form1->StrongLevel()->Thinking());
            QVERIFY(LetTicksPass(5));
            QVERIFY(!Game.HintShown);
            QVERIFY(status.Shown().isEmpty());
            return;
        }
        const TCellPos expected = engine.Next();
        QTRY_VERIFY(Game.HintShown);
        QCOMPARE(Game.HintCell, expected);
        QCOMPARE(Game.MoveCount, 3);
        QCOMPARE(status.Shown(), QStringList({"Computer is thinking...", "Circle to play !"}));
        QVERIFY(ShowsItsTile(expected.Row, expected.Col, true));
        // In the words of what a searcher as cold as the window's found, the names the window's.
        TSearchPosition position;
        PositionOfGame(position);
        TSearchLimits explained = QuickSearch;
        explained.Explains = true;
        const QString words =
            MoveReasonText(StrongReason(TSearcher().Think(position, explained, nullptr)));
        QVERIFY2(words.startsWith("Strong: ") && !words.contains("score"), qPrintable(words));
        QVERIFY2(CellName(expected.Row, expected.Col).contains(", hint, " + words),
                 qPrintable(CellName(expected.Row, expected.Col)));
        QVERIFY(!BoardBusy());
        ClickCell(expected.Row, expected.Col);  // the hint goes with the next move
        QVERIFY(!Game.HintShown);
        QVERIFY(ShowsItsTile(expected.Row, expected.Col, true));  // now as the last move
    }

    // One second unless chosen otherwise; the choice is one of four, kept in
    // Qt's store, and bounds the next search.
    void timePerMoveIsARadioChoiceThatIsKept() {
        int64_t asked = 0;
        StrongLimits = [&asked](int64_t moveMs) {
            asked = moveMs;
            return QuickSearch;
        };
        QVERIFY(StartTwoPeople(16, 16, 5));
        QCOMPARE(CheckedMoveTime(), QString("1 s"));
        ClickCell(8, 8);
        QVERIFY(Choose(Form1->Tools1, Form1->StrongLevel()->SwitchtoStrong1));
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(asked, int64_t{1000});

        QVERIFY(ChooseMoveTime("3 s"));
        QCOMPARE(CheckedMoveTime(), QString("3 s"));
        ClickCell(9, 9);
        QTRY_COMPARE(Game.MoveCount, 4);
        QCOMPARE(asked, int64_t{3000});
        QVERIFY(ChooseMoveTime("0.3 s"));
        QCOMPARE(CheckedMoveTime(), QString("0.3 s"));
        StopWindow();

        QVERIFY(StartWindow(settings_->FilePath()));
        QCOMPARE(CheckedMoveTime(), QString("0.3 s"));
        ClickCell(8, 8);
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(asked, int64_t{300});
    }

    // Both seats strong: the game is played out on the timer, every move the
    // engine's for its position, and its end announced.
    void twoStrongSeatsPlayEachOtherToTheEnd() {
        TStrongForesight engine;
        ModalBoxAnswer result("OK");
        QVERIFY(StartWithStrongSeats({{"SizeY", 16},
                                      {"SizeX", 16},
                                      {"ConnectLength", 4},
                                      {"PlayerType0", ptCOM2},
                                      {"PlayerType1", ptCOM2}},
                                     true, true));
        QCOMPARE(StrongMark(), QString("Strong: Cross, Circle"));
        QTRY_VERIFY_WITH_TIMEOUT(result.Answered(), 30000);
        QVERIFY(Game.Outcome != goPlaying);
        QCOMPARE(result.Text(), StatusText());
        TSearchPosition position;
        PositionOfGame(position);
        for (int32_t i = 0; i < Game.MoveCount; ++i) {
            position.MoveCount = i;
            QCOMPARE(engine.MoveFor(position), Game.Moves[i]);
        }
    }

    // COM2 against COM2 on the frozen run's seed: the first game keeps its hash;
    // the strong level then plays the end of that game, both seats in turn;
    // Strong Seats gives both seats back to COM2, a confirmed Options dialog
    // starts anew, and the second game keeps its hash too: the strong level
    // drew no random number.
    void frozenGamesKeepTheirHashesWithTheStrongLevelBetween() {
        const FrozenRun& run = FrozenRuns[8];
        QVERIFY(run.Settings.PlayerType[0] == ptCOM2 && run.Settings.PlayerType[1] == ptCOM2);
        QCOMPARE(run.Hashes.size(), size_t{2});
        CommandLine.Seed = run.Seed;
        ModalBoxAnswer results("OK");  // the result boxes and the Options dialog
        results.KeepAnswering();
        QVERIFY(StartOnSettings(run.Settings));
        QTRY_COMPARE_WITH_TIMEOUT(results.Count(), 1, 30000);
        QCOMPARE(MoveListHash(), run.Hashes[0]);

        QVERIFY(Choose(Form1->Tools1, Form1->StepBack1));
        QVERIFY(Choose(Form1->Tools1, Form1->StepBack1));
        const int32_t reopened = Game.MoveCount;
        QVERIFY(Choose(Form1->Tools1, Form1->StrongLevel()->SwitchtoStrong1));
        QTRY_VERIFY(Game.MoveCount == reopened + 1);
        if (Game.Outcome == goPlaying) {
            QVERIFY(Choose(Form1->Tools1, Form1->StrongLevel()->SwitchtoStrong1));
        }
        QTRY_COMPARE_WITH_TIMEOUT(results.Count(), 2, 30000);

        for (int tile = 0; tile < 2; ++tile) {
            if (Form1->StrongLevel()->StrongSeatItems1[tile]->isChecked()) {
                QVERIFY(ChooseStrongSeat(tile));
            }
        }
        QCOMPARE(StrongMark(), QString());
        ModalBoxAnswer yes("Yes");
        QVERIFY(Choose(Form1->Game1, Form1->Options1));
        QVERIFY(yes.Answered());
        QCOMPARE(StrongMark(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(results.Count(), 4, 30000);
        QCOMPARE(MoveListHash(), run.Hashes[1]);
    }
};

QTEST_MAIN(StrongPlayTest)
#include "StrongPlayTest.moc"
