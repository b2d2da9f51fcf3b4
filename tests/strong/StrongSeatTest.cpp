// A strong seat is a COM2 seat with its flag set in Qt's store: Switch to Strong
// and Tools > Strong Seats set it; every command that makes a seat human or gives
// it another level clears it; the mark beside the menu bar, the menu's check marks,
// the next moves and the store written at the end show it.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "dialogs/Unit3.h"
#include "game/GameState.h"
#include "tests/gamefiles/GameFilesSupport.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Preferences.h"
#include "ui/TurnTexts.h"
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

    // A confirmed Options dialog shows a strong seat as COM2: left COM2 it stays strong, made
    // human it loses the flag, and made COM2 again it plays COM2. A cancelled one changes nothing.
    void confirmedOptionsKeepAStrongSeatLeftCOM2() {
        QVERIFY(Start(ptHuman, ptCOM2, false, true));
        {
            ModalBoxAnswer cancel("Cancel");
            QVERIFY(Choose(Form1->Game1, Form1->Options1));
            QVERIFY(cancel.Answered());
        }
        QCOMPARE(StrongMark(), QString("Strong: Circle"));
        auto confirmOptions = [](int circleSeat) {
            ModalBoxAnswer ok("OK");
            ok.OnShown([circleSeat] { OKBottomDlg->ComboBox2->setCurrentIndex(circleSeat); });
            ModalBoxAnswer yes("Yes");
            return Choose(Form1->Game1, Form1->Options1) && ok.Answered() && yes.Answered();
        };
        QVERIFY(confirmOptions(ptCOM2));
        QCOMPARE(StrongMark(), QString("Strong: Circle"));
        QVERIFY(Form1->StrongLevel()->Plays(1));
        TStrongForesight engine;
        ClickCell(8, 8);
        const TCellPos strong = engine.Next();
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Moves[1], strong);

        QVERIFY(confirmOptions(ptHuman));
        QCOMPARE(StrongMark(), QString());
        QVERIFY(confirmOptions(ptCOM2));
        QCOMPARE(StrongMark(), QString());
        ClickCell(8, 8);
        const TCellPos choice = ForetoldChoice(ptCOM2, 99);
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Moves[1], choice);
        QCOMPARE(QuitAndReadFlags(), QString("0 0"));
    }

    // Tools > Strong Seats on a seat that is not strong: a person's seat to move becomes the
    // strong computer seat as Switch to Strong makes it, and answers at once; a person's seat
    // that is not to move, or a COM1 seat, becomes strong and plays its next turn strong.
    void strongSeatsMakeASeatStrong_data() {
        QTest::addColumn<int>("circleSeat");
        QTest::addColumn<int>("tile");  // the item chosen: 0 Cross, 1 Circle
        QTest::newRow("a person to move") << int(ptHuman) << 1;
        QTest::newRow("a person not to move") << int(ptHuman) << 0;
        QTest::newRow("COM1 not to move") << int(ptCOM1) << 1;
    }
    void strongSeatsMakeASeatStrong() {
        QFETCH(int, circleSeat);
        QFETCH(int, tile);
        QVERIFY(Start(ptHuman, circleSeat, false, false));
        TStrongForesight engine;
        ClickCell(8, 8);
        (void)ForetoldChoice(ptCOM1, 11);  // COM1's answer the same in every run
        QTRY_COMPARE(Game.MoveCount, circleSeat == ptHuman ? 1 : 2);
        const int32_t player = tile;  // cross begins
        const bool toMove = Game.CurrentPlayer == player;
        // The strong level's answer, told apart from COM2's.
        auto foretell = [&engine] {
            const TCellPos cell = engine.Next();
            return ForetoldChoice(ptCOM2, 7) != cell ? cell : TCellPos{-1, -1};
        };
        TCellPos strong = toMove ? foretell() : TCellPos{};  // it answers at once
        QVERIFY(ChooseStrongSeat(tile));
        QCOMPARE(Game.PlayerType[player], ptCOM2);
        QVERIFY(Form1->StrongLevel()->Plays(player));
        QCOMPARE(StrongMark(), QString("Strong: ") + TileName[tile]);
        QCOMPARE(CheckedSeats(), TileName[tile]);
        const int32_t before = circleSeat == ptHuman ? 1 : 2;
        if (!toMove) {
            QVERIFY(LetTicksPass(10));
            QCOMPARE(Game.MoveCount, before);  // the seat waits for its turn
            ClickCell(3, 3);
            strong = foretell();
        }
        QTRY_COMPARE(Game.MoveCount, before + (toMove ? 1 : 2));
        QCOMPARE(Game.Moves[Game.MoveCount - 1], strong);
        QCOMPARE(QuitAndReadFlags(), player == 0 ? QString("1 0") : QString("0 1"));
        QVERIFY(settings_->Read().contains(QString("PlayerType%1=2\n").arg(player)));
    }

    // On the computer's turn: Circle, made strong while Cross thinks, keeps Cross thinking and
    // plays its own next move strong; Cross, made plain while it thinks, drops its search and
    // plays COM2 at once.
    void strongSeatsOnTheComputersTurn() {
        UseEndlessSearches();  // the first move, on the empty board, comes at once
        QVERIFY(Start(ptCOM2, ptCOM2, true, false));
        QTRY_COMPARE(Game.MoveCount, 2);  // Cross's first move, COM2's answer
        QTRY_VERIFY(Form1->StrongLevel()->Thinking());
        QCOMPARE(CheckedSeats(), QString("Cross"));

        QVERIFY(ChooseStrongSeat(1));
        QCOMPARE(StrongMark(), QString("Strong: Cross, Circle"));
        QCOMPARE(CheckedSeats(), QString("Cross Circle"));
        QVERIFY(LetTicksPass(10));
        QCOMPARE(Game.MoveCount, 2);
        QVERIFY(Form1->StrongLevel()->Thinking() && ShowsThinking());

        const TCellPos com2 = ForetoldChoice(ptCOM2, 4242);
        QVERIFY(ChooseStrongSeat(0));
        QCOMPARE(Game.PlayerType[0], ptCOM2);
        QVERIFY(!Form1->StrongLevel()->Plays(0));
        QCOMPARE(CheckedSeats(), QString("Circle"));
        QTRY_COMPARE(Game.MoveCount, 3);
        QCOMPARE(Game.Moves[2], com2);
        QTRY_VERIFY(Form1->StrongLevel()->Thinking());  // Circle's move, strong
        QVERIFY(ShowsThinking());
        QCOMPARE(StrongMark(), QString("Strong: Circle"));
        QCOMPARE(QuitAndReadFlags(), QString("0 1"));
    }

    // Copy and Save write the strong seat as its own word; after it was made COM2 again,
    // Paste and Open give it back, strong, and it answers strong. A record that says COM2, as
    // those written before the word did, opens as COM2.
    void recordsKeepAStrongSeat_data() {
        QTest::addColumn<bool>("clipboard");
        QTest::newRow("Copy and Paste") << true;
        QTest::newRow("Save and Open") << false;
    }
    void recordsKeepAStrongSeat() {
        QFETCH(bool, clipboard);
        QTemporaryDir folder;
        const QString path = folder.filePath("strong.gridmoor");
        QVERIFY(Start(ptHuman, ptCOM2, false, true));
        TStrongForesight engine;
        ClickCell(8, 8);
        const TCellPos first = engine.Next();
        QTRY_COMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Moves[1], first);

        QString text;
        if (clipboard) {
            QVERIFY(PressKey(Qt::Key_C, Qt::ControlModifier));
            text = QGuiApplication::clipboard()->text();
        } else {
            TModalScript save;
            save.Then("the file dialog", IsFileDialog, TypePath(path));
            QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->SaveGame1, save));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(file.readAll());
        }
        QVERIFY2(text.contains("\nseat1 human\nseat2 strong\n"), qPrintable(text));

        QVERIFY(ChooseStrongSeat(1));
        QCOMPARE(StrongMark(), QString());
        QVERIFY(PressKey(Qt::Key_F2));  // no game in progress: no question comes
        if (clipboard) {
            QVERIFY(PressKey(Qt::Key_V, Qt::ControlModifier));
        } else {
            TModalScript open;
            open.Then("the file dialog", IsFileDialog, TypePath(path));
            QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->OpenGame1, open));
        }
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StrongMark(), QString("Strong: Circle"));
        QCOMPARE(CheckedSeats(), QString("Circle"));
        ClickCell(3, 3);
        const TCellPos strong = engine.Next();
        QVERIFY2(ForetoldChoice(ptCOM2, 5) != strong, "COM2 would play the same cell");
        QTRY_COMPARE(Game.MoveCount, 4);
        QCOMPARE(Game.Moves[3], strong);

        QVERIFY(PressKey(Qt::Key_F2));
        QGuiApplication::clipboard()->setText(text.replace("seat2 strong", "seat2 COM2"));
        QVERIFY(PressKey(Qt::Key_V, Qt::ControlModifier));
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StrongMark(), QString());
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
