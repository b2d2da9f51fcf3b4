// The main window as a player meets it: its size for each board, its fixed
// border, the menu with its keys, "New" and the status line.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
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

// "Caption[Key]" for each item of a menu, joined by " | ".
QString MenuText(const QMenu* menu) {
    // Every action of the menu is listed, so a hidden item shows up like the others and a
    // separator would show as an empty caption.
    QStringList items;
    for (const QAction* item : menu->actions()) {
        // toString() without a format gives the portable text, so the expected strings read
        // "Ctrl+S" on any platform and in any language.
        const QString key = item->shortcut().toString();
        items << (key.isEmpty() ? item->text() : item->text() + "[" + key + "]");
    }
    return menu->title() + ": " + items.join(" | ");
}

}  // namespace

// Each test starts its own window, because what it checks depends on the settings the window
// starts with. The tests then compare the widgets of Form1 with the globals Game and BackBuffer,
// which the running window works on.
class WindowFormTest : public WindowTest {
    Q_OBJECT

private slots:
    // The sizes follow from 16 pixels a cell: 32 cells give 32 * 16 = 512 and 64 columns give 64 *
    // 16 = 1024.
    void windowFitsTheBoard_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no settings file: 32 by 32") << QString() << 512 << 512;
        QTest::newRow("16 by 16") << SettingsText({{"SizeY", 16}, {"SizeX", 16}}) << 256 << 256;
        // The one board that is not square: width and height mixed up would pass the other rows
        // and fail here.
        QTest::newRow("64 columns, 32 rows")
            << SettingsText({{"SizeY", 32}, {"SizeX", 64}}) << 1024 << 512;
    }

    void windowFitsTheBoard() {
        QFETCH(QString, ini);
        QFETCH(int, width);
        QFETCH(int, height);
        // QVERIFY returns from the test when the start fails, so nothing below reads a window that
        // did not start.
        QVERIFY(StartOnSettingsText(ini));
        QCOMPARE(BackBuffer.size(), QSize(width, height));
        QCOMPARE(Form1->PaintBox1->size(), QSize(width, height));
        // The board starts right under the menu bar, the status bar right under the board.
        const QRect board(Form1->PaintBox1->mapTo(Form1, QPoint(0, 0)), Form1->PaintBox1->size());
        // QRect::bottom() is the last pixel row inside the rectangle, top + height - 1, hence the
        // + 1 here and below. A board 512 high with its top at 20 ends at 531, and the status bar
        // starts at 532.
        QCOMPARE(board.topLeft(), QPoint(0, Form1->MainMenu1->geometry().bottom() + 1));
        QCOMPARE(Form1->StatusBar1->geometry().top(), board.bottom() + 1);
        // Client area: the board and the status bar below it, nothing more.
        QCOMPARE(Form1->width(), width);
        // The menu bar lies inside the form's own height, so it is taken off to leave the client
        // area.
        QCOMPARE(Form1->height() - Form1->MainMenu1->height(),
                 height + Form1->StatusBar1->height());
        QCOMPARE(Form1->StatusBar1->width(), width);
    }

    // Options changes the board size and calls SetClientDimExecute, then renders at once.
    void newBoardSizeTakesEffectAtOnce() {
        // Starts at 256 by 256 pixels, so that both the width and the height have to change below.
        QVERIFY(StartOnSettings({{"SizeY", 16}, {"SizeX", 16}}));
        Game.SizeX = 40;
        Game.SizeY = 20;
        Form1->SetClientDimExecute(nullptr);
        // The event loop does not run between the call and these checks, so the new sizes must be
        // in place when SetClientDimExecute returns: 40 * 16 = 640 and 20 * 16 = 320.
        QCOMPARE(Form1->width(), 640);
        QCOMPARE(Form1->PaintBox1->size(), QSize(640, 320));
        QCOMPARE(Form1->StatusBar1->geometry().top(),
                 Form1->PaintBox1->mapTo(Form1, QPoint(0, 320)).y());
        // The fixed size has to move with the board; a maximum left at the old size would keep the
        // window from growing.
        QCOMPARE(Form1->maximumSize(), Form1->size());
        QCOMPARE(BackBuffer.size(), QSize(640, 320));
    }

    void windowCannotBeResizedOrMaximised() {
        QVERIFY(StartOnSettings({{"SizeY", 16}, {"SizeX", 20}}));
        QCOMPARE(Form1->windowTitle(), QString("Gridmoor"));
        QVERIFY(Form1->windowIcon().availableSizes().contains(QSize(32, 32)));
        const QSize size = Form1->size();
        QCOMPARE(Form1->minimumSize(), size);
        QCOMPARE(Form1->maximumSize(), size);
        QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
        // QWidget::resize() keeps to the minimum and maximum sizes, so with both equal to the
        // present size the 100 extra pixels each way are dropped.
        Form1->resize(size + QSize(100, 100));
        QCOMPARE(Form1->size(), size);
    }

    void menuHasItsCaptionsAndKeys() {
        QVERIFY(StartOnSettingsText(QString()));  // no settings file
        QCOMPARE(Form1->MainMenu1->actions().size(), 4);
        QCOMPARE(MenuText(Form1->Game1),
                 QString("Game: New[F2] | New from an Opening[Shift+F2] | Open Game...[Ctrl+O] | "
                         "Save Game...[Ctrl+S] | Copy Game[Ctrl+C] | Paste Game[Ctrl+V] | "
                         "Options... | Quit"));
        QCOMPARE(MenuText(Form1->Tools1),
                 QString("Tools: Step Back[F3] | Step Forward[Shift+F3] | Undo Move[Ctrl+Z] | "
                         "Redo Move[Ctrl+Shift+Z] | Hint[F4] | Switch to COM1 | Switch to COM2 | "
                         "Switch to Strong | Strong Hint[Shift+F4] | Strong Time per Move | "
                         "Strong Seats | Show Threats | Analyse | Review Game..."));
        // A submenu appears in its parent's text by its title alone, so its items need a check of
        // their own.
        QCOMPARE(MenuText(Form1->StrongLevel()->StrongTime1),
                 QString("Strong Time per Move: 0.3 s | 1 s | 3 s | 10 s"));
        QCOMPARE(MenuText(Form1->StrongLevel()->StrongSeatsMenu1),
                 QString("Strong Seats: Cross | Circle"));
        QCOMPARE(MenuText(Form1->View1),
                 QString("View: Move Numbers | Coordinates | Zoom | Dead-Board Notice"));
        QCOMPARE(MenuText(Form1->ViewMarks()->Zoom1), QString::fromUtf8("Zoom: 1× | 2× | 3×"));
        QCOMPARE(MenuText(Form1->N1), QString("?: About..."));
        // Index 2 is the third place on the bar. A menu stands on a menu bar through its
        // menuAction(), which is what the list holds.
        QCOMPARE(Form1->MainMenu1->actions().at(2), Form1->View1->menuAction());
        // The three actions are on no menu or control.
        for (QAction* action : {Form1->MakeBMP, Form1->SetClientDim, Form1->SS_ShowNextPlayer}) {
            QCOMPARE(action->text(), action->objectName());
            QVERIFY(action->associatedObjects().isEmpty());
        }
        QCOMPARE(Form1->Timer1->interval(), 10);
        QVERIFY(Form1->Timer1->isActive());
    }

    void functionKeysActAsTheirMenuItems() {
        // Seat 1 is a person, so no computer reply adds to the three clicked moves.
        QVERIFY(StartOnSettings(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType1", ptHuman}, {"HintType", htCOM1}}));
        ClickCell(3, 3);
        ClickCell(4, 4);
        ClickCell(5, 5);
        QCOMPARE(Game.MoveCount, 3);

        QTest::keyClick(Form1, Qt::Key_F3);  // Step Back
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Board[5][5], tileEmpty);

        QTest::keyClick(Form1, Qt::Key_F4);  // Hint
        QVERIFY(Game.HintShown);
        // Which cell is hinted is left open; any hint must be on the board and empty. The bounds
        // come first because the next line uses the cell as an index.
        QVERIFY(IsInside(Game.HintCell.Row, Game.HintCell.Col));
        QCOMPARE(Game.Board[Game.HintCell.Row][Game.HintCell.Col], tileEmpty);

        // Two tiles and a hint are on the board at this point, so F2 has both to clear.
        QTest::keyClick(Form1, Qt::Key_F2);  // New, without a question
        QCOMPARE(Game.MoveCount, 0);
        QCOMPARE(Game.Board[3][3], tileEmpty);
        QCOMPARE(Game.Board[4][4], tileEmpty);
        QVERIFY(!Game.HintShown);
        QCOMPARE(StatusText(), QString("Cross to play !"));
    }

    void statusLineNamesThePlayerToMove_data() {
        QTest::addColumn<int>("beginTile");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The cast matches the int column: QTest checks the type of each value against its column
        // when the row is filled.
        QTest::newRow("crosses begin") << int(btCross) << "Cross to play !"
                                       << "Circle to play !";
        QTest::newRow("circles begin") << int(btCircle) << "Circle to play !"
                                       << "Cross to play !";
    }

    void statusLineNamesThePlayerToMove() {
        QFETCH(int, beginTile);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // With a person on seat 1 the turn waits after each click, so the status text can be read
        // between moves.
        QVERIFY(StartOnSettings({{"PlayerType1", ptHuman}, {"BeginTile", beginTile}}));
        QCOMPARE(StatusText(), first);
        ClickCell(0, 0);
        QCOMPARE(StatusText(), second);
        ClickCell(0, 1);
        QCOMPARE(StatusText(), first);
        // Status tips of the menu (empty for every item) leave the status line alone.
        QStatusTipEvent tip{QString()};
        // A Qt main window shows the status tips that reach it in its status bar, where an empty
        // one would blank the text. sendEvent() delivers before it returns, so the next line
        // already sees any effect.
        QCoreApplication::sendEvent(Form1->MainMenu1, &tip);
        QCOMPARE(StatusText(), first);
    }

    void newKeepsPlayerTypesChangedDuringPlay() {
        QVERIFY(StartOnSettings({{"PlayerType0", ptHuman}, {"PlayerType1", ptHuman}}));
        ClickCell(1, 1);
        QVERIFY(ClickMenuItem(Form1->Tools1, Form1->SwitchtoCOM21));  // Circle's seat to COM2
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        // The computer's reply needs the event loop, which QTRY_COMPARE runs while it waits for
        // the second move.
        QTRY_COMPARE(Game.MoveCount, 2);
        QVERIFY(ClickMenuItem(Form1->Game1, Form1->New1));
        QCOMPARE(Game.MoveCount, 0);
        // The settings said ptHuman for this seat, so ptCOM2 shows that New kept the change made
        // during play. Cross is still a person, which is why the new board stays empty.
        QCOMPARE(Game.PlayerType[1], ptCOM2);
        QCOMPARE(StatusText(), QString("Cross to play !"));
    }
};

// The .moc file is included after the class because moc's code for a Q_OBJECT class in a .cpp file
// needs the full definition.
QTEST_MAIN(WindowFormTest)
#include "WindowFormTest.moc"
