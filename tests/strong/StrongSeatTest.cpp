// A strong seat is a COM2 seat with its flag set in Qt's store: every command
// that makes a seat human or gives it a level clears the flag, which the mark
// beside the menu bar, the next moves and the store written at the end show.
#include <QtTest>
#include <memory>

#include "game/GameState.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Preferences.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

class StrongSeatTest : public WindowTest {
    Q_OBJECT

    // The window on a 16 by 16 board, lines of five, with the seats of `types`
    // and the flags of `strong` in the store.
    bool Start(int32_t type0, int32_t type1, bool strong0, bool strong1) {
        return StartWithStrongSeats({{"SizeY", 16},
                                     {"SizeX", 16},
                                     {"ConnectLength", 5},
                                     {"PlayerType0", type0},
                                     {"PlayerType1", type1},
                                     {"HintType", htCOM1}},
                                    strong0, strong1);
    }

    // "Quit", then the flags as the window left them in the store.
    QString QuitAndReadFlags() {
        if (!Choose(Form1->Game1, Form1->Quit1)) return "the Game menu did not open";
        StopWindow();
        return QString("%1 %2")
            .arg(Preference("Strong/Seat0").toBool())
            .arg(Preference("Strong/Seat1").toBool());
    }

private slots:
    void init() { UseQuickSearches(); }

    // The first Step Back after the strong level's move takes it back and
    // makes its seat human, which clears the flag.
    void stepBackMakesTheStrongSeatHuman() {
        QVERIFY(Start(ptHuman, ptCOM2, false, true));
        QCOMPARE(StrongMark(), QString("Strong: Circle"));
        ClickCell(8, 8);
        QTRY_COMPARE(Game.MoveCount, 2);
        QVERIFY(Choose(Form1->Tools1, Form1->StepBack1));
        QCOMPARE(Game.MoveCount, 1);
        QCOMPARE(Game.PlayerType[1], ptHuman);
        QCOMPARE(StrongMark(), QString());
        QVERIFY(!Form1->StrongLevel()->Plays(1));
        QCOMPARE(QuitAndReadFlags(), QString("0 0"));
        QVERIFY(settings_->Read().contains("PlayerType1=0\n"));
    }

    // A flag left in the store on a seat that is human does not apply, and
    // Switch to COM1 or COM2 gives the seat that level, not the strong one.
    void switchesGiveTheirOwnLevel_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("Switch to COM1") << int(ptCOM1);
        QTest::newRow("Switch to COM2") << int(ptCOM2);
    }
    void switchesGiveTheirOwnLevel() {
        QFETCH(int, level);
        QVERIFY(Start(ptHuman, ptHuman, false, true));
        QCOMPARE(StrongMark(), QString());
        ClickCell(8, 8);
        const TCellPos choice = ForetoldChoice(level, 1234);
        TStrongForesight engine;
        QVERIFY2(engine.Next() != choice, "the strong level would play the same cell");
        QVERIFY(
            Choose(Form1->Tools1, level == ptCOM1 ? Form1->SwitchtoCOM11 : Form1->SwitchtoCOM21));
        QCOMPARE(Game.PlayerType[1], level);
        QCOMPARE(StrongMark(), QString());
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Moves[1], choice);
        QCOMPARE(QuitAndReadFlags(), QString("0 0"));
    }

    // A confirmed Options dialog sets every level by the settings alone: the
    // seat it shows as COM2 plays COM2. A cancelled one changes nothing.
    void confirmedOptionsClearTheFlags() {
        QVERIFY(Start(ptHuman, ptCOM2, false, true));
        {
            ModalBoxAnswer cancel("Cancel");
            QVERIFY(Choose(Form1->Game1, Form1->Options1));
            QVERIFY(cancel.Answered());
        }
        QCOMPARE(StrongMark(), QString("Strong: Circle"));
        ModalBoxAnswer ok("OK");
        ModalBoxAnswer yes("Yes");
        QVERIFY(Choose(Form1->Game1, Form1->Options1));
        QVERIFY(ok.Answered() && yes.Answered());
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StrongMark(), QString());
        ClickCell(8, 8);
        const TCellPos choice = ForetoldChoice(ptCOM2, 99);
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Moves[1], choice);
        QCOMPARE(QuitAndReadFlags(), QString("0 0"));
    }

    // "Stop game ?" asked while the strong level thinks: No gives both seats
    // back, strong, and the search goes on; Yes makes both human, clears both
    // flags and drops the search with its move.
    void stopGameQuestion_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("No") << "No";
        QTest::newRow("Yes") << "Yes";
    }
    void stopGameQuestion() {
        QFETCH(QString, answer);
        UseEndlessSearches();  // the first move, on the empty board, comes at once
        QVERIFY(Start(ptCOM2, ptCOM2, true, true));
        QTRY_COMPARE(Game.MoveCount, 1);
        QTRY_VERIFY(Form1->StrongLevel()->Thinking());
        ModalBoxAnswer question(answer);
        ClickCell(0, 0);
        QVERIFY(question.Answered());
        QCOMPARE(question.Text(), QString("Stop game ?"));
        QVERIFY(LetTicksPass(20));
        QCOMPARE(Game.MoveCount, 1);
        if (answer == "No") {
            QCOMPARE(StrongMark(), QString("Strong: Cross, Circle"));
            QVERIFY(ShowsThinking());
            QCOMPARE(QuitAndReadFlags(), QString("1 1"));
            QVERIFY(settings_->Read().contains("PlayerType0=2\nPlayerType1=2\n"));
        } else {
            QCOMPARE(Game.PlayerType[0], ptHuman);
            QCOMPARE(Game.PlayerType[1], ptHuman);
            QCOMPARE(StrongMark(), QString());
            QVERIFY(!Form1->StrongLevel()->Thinking());
            QVERIFY(!BoardBusy());
            QCOMPARE(StatusText(), QString("Circle to play !"));
            ClickCell(5, 5);  // the game goes on between two people
            QCOMPARE(Game.MoveCount, 2);
            QCOMPARE(QuitAndReadFlags(), QString("0 0"));
        }
    }
};

QTEST_MAIN(StrongSeatTest)
#include "StrongSeatTest.moc"
