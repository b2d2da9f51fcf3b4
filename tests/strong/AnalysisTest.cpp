// Tools → Analyse through the real menu, mouse, timer and board: the strong
// level's view of the position in words beside the menus and its line as
// numbered marks, dropped at once with every move, waiting while a computer
// thinks, and kept as a choice across a restart.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>

#include "game/GameState.h"
#include "tests/gamefiles/GameFilesSupport.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Analysis.h"
#include "ui/AnalysisLine.h"
#include "ui/BoardAccessibility.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

TAnalysis& Analysis() { return *Form1->Analysis(); }

// The words beside the menus, whole as a screen reader hears them, while shown; the empty text
// while hidden.
QString Words() {
    const QLabel* label = Analysis().Analysis1;
    return label->isVisible() ? label->accessibleName() : QString();
}

// The label shows the words, shortened where the bar is narrow, and every menu keeps its place
// on the bar, left of the corner.
bool WordsFitBesideMenus() {
    const QLabel* label = Analysis().Analysis1;
    const QString shown = label->text();
    const bool whole =
        shown == Words() || (shown.endsWith(QChar(0x2026)) && Words().startsWith(shown.chopped(1)));
    QMenuBar* bar = Form1->MainMenu1;
    const int cornerLeft = bar->cornerWidget(Qt::TopRightCorner)->geometry().left();
    bool menusShown = true;
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        menusShown = menusShown && place.isValid() && place.right() < cornerLeft;
    }
    return whole && menusShown;
}

QString WordsHeard() {
    return QAccessible::queryAccessibleInterface(Analysis().Analysis1)->text(QAccessible::Name);
}

// Whether the cell shows the mark of `place` in the line: the teal box in its lower right-hand
// corner with the place's digit in white, on screen.
bool ShowsMark(TCellPos cell, int place) {
    const QImage board = GrabBoard();
    const int x = cell.Col * 16;
    const int y = cell.Row * 16;
    const QRgb teal = AnalysisMarkColour;
    const bool box = board.pixel(x + 11, y + 9) == teal && board.pixel(x + 15, y + 15) == teal &&
                     board.pixel(x + 11, y + 15) == teal;
    // The digits 1 and 2 differ in their top row's left pixel, and both have the middle one.
    const bool digit = board.pixel(x + 13, y + 10) == qRgb(255, 255, 255) &&
                       (board.pixel(x + 12, y + 10) == teal) == (place == 1);
    return box && digit;
}

bool NoMarkAt(TCellPos cell) {
    return GrabBoard().pixel(cell.Col * 16 + 11, cell.Row * 16 + 9) != AnalysisMarkColour;
}

}  // namespace

class AnalysisTest : public WindowTest {
    Q_OBJECT

    // Two people on 16 by 16, lines of five; Cross has an open three across row 9 and is to
    // move, the circles far off in the corners.
    void StartOnOpenThree() {
        QVERIFY(StartTwoPeople(16, 16, 5, htCOM1));
        for (const TCellPos cell : {TCellPos{8, 6}, {0, 0}, {8, 7}, {0, 15}, {8, 8}, {15, 0}}) {
            ClickCell(cell.Row, cell.Col);
        }
        QCOMPARE(Game.MoveCount, 6);
        QCOMPARE(Game.CurrentPlayer, 0);
    }

    static void TurnOn() {
        QVERIFY(!Analysis().Analyse1->isChecked());
        QVERIFY(Choose(Form1->Tools1, Analysis().Analyse1));
        QVERIFY(Analysis().Analyse1->isChecked());
    }

    // The open four that wins, found and shown: in words, on the board and to a screen reader.
    static void ShowsTheWin() {
        QTRY_VERIFY2(Words().startsWith("Strong: wins by fours in 3 moves, "), qPrintable(Words()));
        QVERIFY(Words().endsWith(" nodes"));
        QCOMPARE(WordsHeard(), Words());
        QTRY_VERIFY(WordsFitBesideMenus());
        QVERIFY(AnalysisLine.Length >= 1);
        const TCellPos first = AnalysisLine.Cells[0];
        QVERIFY2(first == TCellPos({8, 5}) || first == TCellPos({8, 9}),
                 qPrintable(QString("%1,%2").arg(first.Row).arg(first.Col)));
        QTRY_VERIFY(ShowsMark(first, 1));
        QCOMPARE(CellName(first.Row, first.Col),
                 QString("row 9, column %1, empty, analysis line 1").arg(first.Col + 1));
    }

private slots:
    void init() { UseEndlessSearches(); }

    // A seat made strong while the words show: its mark takes its room beside the menus first,
    // whole, and the words are shortened to what is left, on the narrowest bar too; every menu
    // stays on the bar and the window keeps its width.
    void theStrongSeatsMarkTakesItsRoomFirst() {
        StartOnOpenThree();
        TurnOn();
        ShowsTheWin();
        QVERIFY(ChooseStrongSeat(1));  // Circle, not to move
        const QLabel* mark = Form1->StrongLevel()->StrongSeats1;
        const QLabel* words = Analysis().Analysis1;
        QCOMPARE(mark->text(), QString("Strong: Circle"));
        QMenuBar* bar = Form1->MainMenu1;
        const QWidget* corner = bar->cornerWidget(Qt::TopRightCorner);
        auto labelsFit = [&] {
            bool menusShown = true;
            for (QAction* menu : bar->actions()) {
                const QRect place = bar->actionGeometry(menu);
                menusShown = menusShown && place.isValid() && place.right() < corner->x();
            }
            return menusShown && corner->geometry().right() < bar->width() &&
                   mark->width() == mark->sizeHint().width() &&
                   words->width() == words->sizeHint().width();
        };
        QTRY_VERIFY(labelsFit());
        QVERIFY(Words().startsWith("Strong: wins by fours in 3 moves, "));  // heard whole
        QVERIFY(words->text() != Words());
        QCOMPARE(Form1->size().width(), Form1->PaintBox1->width());
    }

    // Off, as at first: nothing beside the menus, no mark, no search; the item is the last of
    // Tools but Review Game, and the strong seats' mark alone fills the corner as it always has.
    void offShowsNothing() {
        StartOnOpenThree();
        QCOMPARE(Form1->Tools1->actions().at(Form1->Tools1->actions().size() - 2),
                 Analysis().Analyse1);
        QVERIFY(Analysis().Analyse1->isCheckable());
        QVERIFY(LetTicksPass(30));
        QVERIFY(!Analysis().Running());
        QCOMPARE(Words(), QString());
        QCOMPARE(AnalysisLine.Length, 0);
        QWidget* corner = Form1->MainMenu1->cornerWidget(Qt::TopRightCorner);
        QVERIFY(corner != nullptr && !corner->isVisible());
        QCOMPARE(CellName(8, 5), QString("row 9, column 6, empty"));
    }

    // Turned on and off again, Analyse leaves the window as it was, to the pixel, the strong
    // seats' mark in the corner included.
    void offLeavesTheWindowAsItWas() {
        UseQuickSearches();
        QVERIFY(StartWithStrongSeats(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptCOM2}},
            false, true));
        ClickCell(8, 8);
        QTRY_COMPARE(Game.MoveCount, 2);
        QTRY_COMPARE(StatusText(), QString("Cross to play !"));
        const QImage before = Form1->grab().toImage();
        TurnOn();
        QTRY_VERIFY2(Words().startsWith("Strong: "), qPrintable(Words()));
        QVERIFY(Form1->grab().toImage() != before);
        QVERIFY(Choose(Form1->Tools1, Analysis().Analyse1));
        QVERIFY(!Analysis().Analyse1->isChecked());
        QVERIFY(!Analysis().Running());
        QTRY_COMPARE(Form1->grab().toImage(), before);
    }

    // On a win by fours the words say so and the line's first cell carries its mark; a move
    // drops them at once, and the other side's analysis follows. The choice is kept; Quit
    // ends the search.
    void analysesAndFollowsTheMoves() {
        StartOnOpenThree();
        TurnOn();
        ShowsTheWin();
        const TCellPos first = AnalysisLine.Cells[0];

        ClickCell(3, 3);  // not the win: Circle to move
        QCOMPARE(Game.MoveCount, 7);
        QCOMPARE(Words(), QString());
        QCOMPARE(AnalysisLine.Length, 0);
        QVERIFY(NoMarkAt(first));
        QCOMPARE(CellName(first.Row, first.Col),
                 QString("row 9, column %1, empty").arg(first.Col + 1));
        QVERIFY(Analysis().Running());
        QTRY_VERIFY2(Words().startsWith("Strong: "), qPrintable(Words()));
        QVERIFY(!Words().contains("wins by fours in 3"));
        QTRY_VERIFY(AnalysisLine.Length >= 2);  // Circle's block and Cross's reply at least
        QVERIFY(ShowsMark(AnalysisLine.Cells[0], 1));
        QVERIFY(ShowsMark(AnalysisLine.Cells[1], 2));

        // Step Back: Cross's win again.
        QVERIFY(PressKey(Qt::Key_F3));
        QCOMPARE(Game.MoveCount, 6);
        QCOMPARE(Words(), QString());
        ShowsTheWin();

        // The choice survives a restart, and with it the analysis of the new game's first move.
        const QString settingsFile = settings_->FilePath();
        StopWindow();
        QVERIFY(StartWindow(settingsFile));
        QVERIFY(Analysis().Analyse1->isChecked());
        QVERIFY(!Analysis().Running());  // the empty board
        ClickCell(8, 8);
        QVERIFY(Analysis().Running());
        QTRY_VERIFY2(Words().startsWith("Strong: "), qPrintable(Words()));

        // Quit: no search goes on behind the closed window, whose timer ticks on.
        QVERIFY(Choose(Form1->Game1, Form1->Quit1));
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Analysis().Running());
        QVERIFY(LetTicksPass(10));
        QVERIFY(!Analysis().Running());
    }

    // Every other change of position drops the analysis at once too, and one of the new
    // position follows; after New, on the empty board, none.
    void commandsDropTheAnalysis_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("moves");
        QTest::newRow("Undo") << "Undo" << 5;
        QTest::newRow("Redo") << "Redo" << 6;
        QTest::newRow("Step Forward") << "Step Forward" << 6;
        QTest::newRow("Paste") << "Paste" << 2;
        QTest::newRow("New") << "New" << 0;
    }
    void commandsDropTheAnalysis() {
        QFETCH(QString, command);
        QFETCH(int, moves);
        StartOnOpenThree();
        TurnOn();
        if (command == "Redo" || command == "Step Forward") {
            QVERIFY(PressKey(command == "Redo" ? Qt::Key_Z : Qt::Key_F3,
                             command == "Redo" ? Qt::ControlModifier : Qt::NoModifier));
            QCOMPARE(Game.MoveCount, 5);
            QTRY_VERIFY2(Words().startsWith("Strong: "), qPrintable(Words()));
        } else {
            ShowsTheWin();
        }
        if (command == "Undo") {
            QVERIFY(PressKey(Qt::Key_Z, Qt::ControlModifier));
        } else if (command == "Redo") {
            QVERIFY(PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
        } else if (command == "Step Forward") {
            QVERIFY(PressKey(Qt::Key_F3, Qt::ShiftModifier));
        } else if (command == "Paste") {
            QGuiApplication::clipboard()->setText(
                "gridmoor-record 1\nrows 16\ncolumns 20\nconnect 5\nresult unfinished\nmoves\n"
                "3,4\n5,6\n");
            TModalScript script;
            script.Then("the question",
                        IsBox("Paste a game and end this one ?", QMessageBox::Question),
                        Click("Yes"));
            QVERIFY(ChooseScripted(Form1->Game1, Form1->GameFiles()->PasteGame1, script));
        } else {
            QVERIFY(PressKey(Qt::Key_F2));
        }
        QCOMPARE(Game.MoveCount, moves);
        QCOMPARE(Words(), QString());
        QCOMPARE(AnalysisLine.Length, 0);
        QCOMPARE(Analysis().Running(), moves > 0);
        if (moves > 0) QTRY_VERIFY2(Words().startsWith("Strong: "), qPrintable(Words()));
    }

    // Ends of the game and a new one show nothing.
    void nothingOnAFinishedOrNewGame() {
        StartOnOpenThree();
        TurnOn();
        ShowsTheWin();
        ClickCell(8, 5);  // an open four
        ClickCell(2, 2);
        ModalBoxAnswer ok("OK");
        ClickCell(8, 9);  // five: Cross wins
        QVERIFY(ok.Answered());
        QCOMPARE(Game.Outcome, goWon);
        QVERIFY(LetTicksPass(5));
        QVERIFY(!Analysis().Running());
        QCOMPARE(Words(), QString());
        QVERIFY(PressKey(Qt::Key_F2));
        QVERIFY(LetTicksPass(5));
        QVERIFY(!Analysis().Running());
        QCOMPARE(Words(), QString());
    }

    // While a strong seat thinks of its move the analysis waits, and takes over after it.
    void waitsWhileAComputerThinks() {
        QVERIFY(StartWithStrongSeats({{"SizeY", 16},
                                      {"SizeX", 16},
                                      {"PlayerType0", ptHuman},
                                      {"PlayerType1", ptCOM2},
                                      {"HintType", htCOM1}},
                                     false, true));
        TurnOn();
        ClickCell(8, 8);
        QTRY_VERIFY(Form1->StrongLevel()->Thinking());
        QVERIFY(LetTicksPass(30));
        QVERIFY(!Analysis().Running());
        QCOMPARE(Words(), QString());
        QCOMPARE(AnalysisLine.Length, 0);

        // With a seat's search that ends, the analysis takes over once its move is played.
        UseQuickSearches();
        QVERIFY(Choose(Form1->Game1, Form1->New1));  // drops the endless search
        QVERIFY(!Analysis().Running());
        ClickCell(8, 8);
        QTRY_COMPARE(Game.MoveCount, 2);
        QTRY_VERIFY(Analysis().Running());
        QTRY_VERIFY2(Words().startsWith("Strong: "), qPrintable(Words()));
    }

    // While a strong hint is on its way the analysis waits; once it is gone it thinks again.
    void waitsForAStrongHint() {
        QVERIFY(StartTwoPeople(16, 16, 5, htCOM1));
        ClickCell(8, 8);
        TurnOn();
        QTRY_VERIFY(Analysis().Running());
        QVERIFY(PressKey(Qt::Key_F4, Qt::ShiftModifier));
        QVERIFY(Form1->StrongLevel()->Thinking());
        QVERIFY(LetTicksPass(20));
        QVERIFY(!Analysis().Running());
        QCOMPARE(Words(), QString());
        QVERIFY(PressKey(Qt::Key_F4));  // the hint level's hint replaces the strong one
        QVERIFY(!Form1->StrongLevel()->Thinking());
        QTRY_VERIFY(Analysis().Running());
        QTRY_VERIFY2(Words().startsWith("Strong: "), qPrintable(Words()));
    }

    // Between two computer seats a click asks "Stop game ?", which makes both seats human while
    // it waits: the analysis does not start behind the question, and No leaves it off.
    void waitsBehindTheStopGameQuestion() {
        QVERIFY(StartOnSettings(
            {{"SizeY", 32}, {"SizeX", 64}, {"PlayerType0", ptCOM1}, {"PlayerType1", ptCOM2}}));
        TurnOn();
        QTRY_VERIFY(Game.MoveCount >= 2);
        ModalBoxAnswer box("No");
        bool ranWhileAsked = false;
        box.OnShown([&] {
            QVERIFY(LetTicksPass(5));
            ranWhileAsked = Analysis().Running() || !Words().isEmpty();
        });
        ClickCell(0, 0);
        QVERIFY(box.Answered());
        QCOMPARE(box.Text(), QString("Stop game ?"));
        QVERIFY(!ranWhileAsked);
        QVERIFY(LetTicksPass(5));
        QVERIFY(!Analysis().Running());
    }

    // Keyboard users reach the item through the menu: Alt, then Tools, then the last but one.
    void reachedByKeys() {
        StartOnOpenThree();
        QVERIFY(PressKey(Qt::Key_Alt));
        QTest::keyClick(Form1->MainMenu1, Qt::Key_Right);
        QTest::keyClick(Form1->MainMenu1, Qt::Key_Down);
        QTRY_VERIFY(Form1->Tools1->isVisible());
        QTest::keyClick(Form1->Tools1, Qt::Key_Up);  // from the top to the bottom item
        QTest::keyClick(Form1->Tools1, Qt::Key_Up);  // past Review Game
        QCOMPARE(Form1->Tools1->activeAction(), Analysis().Analyse1);
        QTest::keyClick(Form1->Tools1, Qt::Key_Return);
        QVERIFY(Analysis().Analyse1->isChecked());
        ShowsTheWin();
    }
};

QTEST_MAIN(AnalysisTest)
#include "AnalysisTest.moc"
