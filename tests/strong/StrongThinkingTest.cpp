// While the strong level thinks the window goes on: it shows that it is busy,
// treats clicks and commands as in any computer's turn, plays the move behind
// the Options dialog, and New, Options, Open, Paste, Undo and Quit drop the search
// with its move. The searches here end only when dropped, so nothing depends
// on how fast the machine is.
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <memory>

#include "dialogs/Unit3.h"
#include "game/GameState.h"
#include "tests/gamefiles/GameFilesSupport.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// A game record of two moves on a 20 by 16 board.
const QString TwoMoves = QStringLiteral(
    "gridmoor-record 1\nrows 16\ncolumns 20\nconnect 5\nresult unfinished\nmoves\n3,4\n5,6\n");

const QString StartQuestion = QStringLiteral("Start a new game ?");
const QString OpenQuestion = QStringLiteral("Open a game and end this one ?");
const QString PasteQuestion = QStringLiteral("Paste a game and end this one ?");

}  // namespace

class StrongThinkingTest : public WindowTest {
    Q_OBJECT

    QTemporaryDir files_;

    // Cross human, Circle strong, hints by COM1; Cross has played and the
    // strong level thinks.
    void StartThinking() {
        QVERIFY(StartWithStrongSeats({{"SizeY", 16},
                                      {"SizeX", 16},
                                      {"ConnectLength", 5},
                                      {"PlayerType0", ptHuman},
                                      {"PlayerType1", ptCOM2},
                                      {"HintType", htCOM1}},
                                     false, true));
        ClickCell(8, 8);
        QTRY_VERIFY(Form1->StrongLevel()->Thinking());
    }

    // The search was dropped with its move: none comes, and none starts in its place.
    static bool Dropped(int32_t moveCount) {
        const auto idle = [] {
            return !Form1->StrongLevel()->Thinking() && !BoardBusy() &&
                   Form1->PaintBox1->cursor().shape() != Qt::BusyCursor;
        };
        return idle() && LetTicksPass(30) && idle() && Game.MoveCount == moveCount;
    }

private slots:
    void init() { UseEndlessSearches(); }

    // Busy in words, in the pointer and for assistive technology; a click on
    // the board, Step Back, the hints and the switches do nothing.
    void whileItThinks() {
        StartThinking();
        QVERIFY(ShowsThinking());
        ClickCell(3, 3);
        QVERIFY(PressKey(Qt::Key_F3));
        QVERIFY(PressKey(Qt::Key_F4));
        QVERIFY(PressKey(Qt::Key_F4, Qt::ShiftModifier));
        QVERIFY(Choose(Form1->Tools1, Form1->SwitchtoCOM11));
        QVERIFY(LetTicksPass(10));
        QCOMPARE(Game.MoveCount, 1);
        QCOMPARE(Game.Board[3][3], tileEmpty);
        QVERIFY(!Game.HintShown);
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StrongMark(), QString("Strong: Circle"));
        QVERIFY(ShowsThinking());
    }

    // Each command that replaces the game drops the search: no move lands on
    // the game that follows, and the window no longer shows itself busy.
    void commandsDropTheSearch_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << "New";
        QTest::newRow("Options") << "Options";
        QTest::newRow("Open") << "Open";
        QTest::newRow("Paste") << "Paste";
        QTest::newRow("Undo") << "Undo";
        QTest::newRow("Quit") << "Quit";
    }
    void commandsDropTheSearch() {
        QFETCH(QString, command);
        StartThinking();
        if (command == "New") {
            QVERIFY(PressKey(Qt::Key_F2));
            QCOMPARE(StatusText(), QString("Cross to play !"));
            QVERIFY(Dropped(0));
            QCOMPARE(StrongMark(), QString("Strong: Circle"));  // New keeps the seats
        } else if (command == "Options") {
            TModalScript script;
            script.Then(
                "the dialog", [](QWidget* w) { return w == OKBottomDlg; }, Click("OK"));
            script.Then("the question", IsBox(StartQuestion, QMessageBox::Question), Click("Yes"));
            QVERIFY(ChooseScripted(Form1->Game1, Form1->Options1, script));
            QVERIFY(Dropped(0));
        } else if (command == "Open") {
            const QString path = files_.filePath("two.gridmoor");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(TwoMoves.toUtf8());
            file.close();
            TModalScript script;
            script.Then("the question", IsBox(OpenQuestion, QMessageBox::Question), Click("Yes"));
            script.Then("the file dialog", IsFileDialog, TypePath(path));
            QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->OpenGame1, script));
            QCOMPARE(Game.SizeX, 20);
            QVERIFY(Dropped(2));
            QCOMPARE(StrongMark(), QString());
        } else if (command == "Paste") {
            QGuiApplication::clipboard()->setText(TwoMoves);
            TModalScript script;
            script.Then("the question", IsBox(PasteQuestion, QMessageBox::Question), Click("Yes"));
            QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->PasteGame1, script));
            QCOMPARE(Game.SizeX, 20);
            QVERIFY(Dropped(2));
            QCOMPARE(StrongMark(), QString());
        } else if (command == "Undo") {
            QVERIFY(PressKey(Qt::Key_Z, Qt::ControlModifier));  // Cross's move goes
            QVERIFY(Dropped(0));
            QCOMPARE(StrongMark(), QString("Strong: Circle"));  // Undo never changes a seat
        } else {
            QVERIFY(Choose(Form1->Game1, Form1->Quit1));
            QVERIFY(!Form1->isVisible());
            QVERIFY(Dropped(1));  // the window's timer ticks on until it is destroyed
        }
    }

    // The search goes on while the Options dialog is open and its move is
    // played behind it, as every computer's; Cancel leaves the game as it goes.
    void moveIsPlayedBehindTheOptionsDialog() {
        UseQuickSearches();
        QVERIFY(StartOnSettings(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptHuman}}));
        ClickCell(8, 8);
        QVERIFY(Choose(Form1->Tools1, Form1->StrongLevel()->SwitchtoStrong1));
        QTRY_COMPARE(Game.MoveCount, 2);
        bool playedBehind = false;
        ModalBoxAnswer cancel("Cancel");
        cancel.OnShown([&playedBehind] {
            playedBehind = QTest::qWaitFor([] { return Game.MoveCount == 4; }, 10000);
        });
        ClickCell(0, 0);
        QCOMPARE(Game.MoveCount, 3);
        // The item's action at once: no tick comes between the move and the dialog.
        Form1->Options1->trigger();
        QVERIFY(cancel.Answered());
        QVERIFY(playedBehind);
        QCOMPARE(Game.MoveCount, 4);
        QCOMPARE(StatusText(), QString("Cross to play !"));
    }

    // A strong hint on its way goes with the move the player makes meanwhile.
    void aMoveDropsAStrongHint() {
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"PlayerType0", ptHuman},
                                 {"PlayerType1", ptHuman},
                                 {"HintType", htCOM1}}));
        ClickCell(8, 8);
        QVERIFY(PressKey(Qt::Key_F4, Qt::ShiftModifier));
        QVERIFY(ShowsThinking());
        ClickCell(9, 9);
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(StatusText(), QString("Cross to play !"));
        QVERIFY(Dropped(2));
        QVERIFY(!Game.HintShown);
    }
};

QTEST_MAIN(StrongThinkingTest)
#include "StrongThinkingTest.moc"
