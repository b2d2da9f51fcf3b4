// Keyboard play through real key events: the cursor shown by the first key,
// its moves and edges, Space and Enter as a left-button release on its cell,
// its frame over the board picture, and what hides it.
#include <QPainter>
#include <QtTest>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/keyboard/KeyboardSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/KeyboardCursor.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

// Whether the frame pixel (x, y) of a cell's square: the two outer rings.
bool InFrame(int x, int y) {
    constexpr int w = TKeyboardCursor::FrameWidth;
    return x < w || y < w || x >= 16 - w || y >= 16 - w;
}

// `picture` with the cursor's frame on `cell`, as the frame's definition says.
QImage WithFrame(QImage picture, TCellPos cell) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (InFrame(x, y)) {
                picture.setPixel(cell.Col * 16 + x, cell.Row * 16 + y,
                                 TKeyboardCursor::FrameColour);
            }
        }
    }
    return picture;
}

}  // namespace

class KeyboardPlayTest : public WindowTest {
    Q_OBJECT

    // Two people on 16 rows of 20 columns, hints by COM1.
    [[nodiscard]] bool StartTwoHumans() {
        return StartOnSettings({{"SizeY", 16},
                                {"SizeX", 20},
                                {"PlayerType0", ptHuman},
                                {"PlayerType1", ptHuman},
                                {"HintType", htCOM1}});
    }

private slots:
    void noCursorAtStartUp() {
        QVERIFY(StartTwoHumans());
        QVERIFY(!Cursor().Shown());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->PaintBox1));
        QVERIFY(GrabBoard() == BackBuffer);
    }

    // The first arrow, Space or Enter shows the cursor and does nothing else.
    void firstKeyShowsTheCursorOnly_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("afterMoves");
        for (const bool afterMoves : {false, true}) {
            const char* when = afterMoves ? "after two moves" : "before any move";
            QTest::newRow(qPrintable(QString("Space, %1").arg(when)))
                << int(Qt::Key_Space) << afterMoves;
            QTest::newRow(qPrintable(QString("Enter, %1").arg(when)))
                << int(Qt::Key_Return) << afterMoves;
            QTest::newRow(qPrintable(QString("keypad Enter, %1").arg(when)))
                << int(Qt::Key_Enter) << afterMoves;
            QTest::newRow(qPrintable(QString("Left, %1").arg(when)))
                << int(Qt::Key_Left) << afterMoves;
            QTest::newRow(qPrintable(QString("Page Down, %1").arg(when)))
                << int(Qt::Key_PageDown) << afterMoves;
        }
    }

    void firstKeyShowsTheCursorOnly() {
        QFETCH(int, key);
        QFETCH(bool, afterMoves);
        QVERIFY(StartTwoHumans());
        if (afterMoves) {
            ClickCell(3, 4);
            ClickCell(5, 17);
        }
        const int32_t moves = Game.MoveCount;
        const QImage picture = BackBuffer.copy();
        const QString status = StatusText();

        QVERIFY(Press(Qt::Key(key)));

        QVERIFY(Cursor().Shown());
        QVERIFY(Cursor().Cell() == (afterMoves ? TCellPos{5, 17} : TCellPos{8, 10}));
        QCOMPARE(Game.MoveCount, moves);
        QCOMPARE(StatusText(), status);
        QVERIFY(!Game.MouseDown);
        QVERIFY(BackBuffer == picture);
    }

    // The arrows stop at the edges; Home, End, Page Up and Page Down go to them.
    void cursorMovesAndStopsAtTheEdges() {
        QVERIFY(StartTwoHumans());  // 16 rows, 20 columns
        QVERIFY(Press(Qt::Key_Down));
        QVERIFY(Cursor().Cell() == (TCellPos{8, 10}));
        const struct {
            Qt::Key key;
            int times;
            TCellPos then;
        } steps[] = {
            {Qt::Key_Right, 1, {8, 11}},     {Qt::Key_Down, 1, {9, 11}},
            {Qt::Key_Left, 12, {9, 0}},      {Qt::Key_Up, 10, {0, 0}},
            {Qt::Key_End, 1, {0, 19}},       {Qt::Key_Right, 2, {0, 19}},
            {Qt::Key_PageDown, 1, {15, 19}}, {Qt::Key_Down, 3, {15, 19}},
            {Qt::Key_Home, 1, {15, 0}},      {Qt::Key_PageUp, 1, {0, 0}},
            {Qt::Key_Left, 1, {0, 0}},       {Qt::Key_Up, 1, {0, 0}},
        };
        for (const auto& step : steps) {
            QVERIFY(PressTimes(step.key, step.times));
            QVERIFY2(
                Cursor().Cell() == step.then,
                qPrintable(QString("at %1,%2").arg(Cursor().Cell().Row).arg(Cursor().Cell().Col)));
        }
        QCOMPARE(Game.MoveCount, 0);

        // Keys reach the board whichever widget of the window receives them.
        QTest::keyClick(Form1, Qt::Key_Down);
        QVERIFY(Cursor().Cell() == (TCellPos{1, 0}));
        QTest::keyClick(Form1->StatusBar1, Qt::Key_Right);
        QVERIFY(Cursor().Cell() == (TCellPos{1, 1}));
        QTest::keyClick(Form1->PaintBox1, Qt::Key_End);
        QVERIFY(Cursor().Cell() == (TCellPos{1, 19}));
    }

    // Space and Enter play the cursor's cell; on an occupied cell the key is refused
    // and nothing changes; with Ctrl the cursor's keys are not the cursor's.
    void spaceAndEnterPlayTheCursorsCell() {
        QVERIFY(StartTwoHumans());
        QVERIFY(Press(Qt::Key_Space));  // shows the cursor on the centre cell
        QVERIFY(Press(Qt::Key_Space));
        QCOMPARE(Game.MoveCount, 1);
        QCOMPARE(Game.Board[8][10], tileCross);
        QCOMPARE(StatusText(), QString("Circle to play !"));
        QVERIFY(!Game.MouseDown);
        QCOMPARE(Game.MouseX, 0);  // the keyboard leaves the mouse fields alone
        QCOMPARE(Game.MouseY, 0);

        const QImage picture = BackBuffer.copy();
        QVERIFY(Press(Qt::Key_Return));  // the same, occupied cell
        QCOMPARE(Game.MoveCount, 1);
        QCOMPARE(Game.CurrentPlayer, 1);
        QCOMPARE(StatusText(), QString("Circle to play !"));
        QVERIFY(BackBuffer == picture);

        QVERIFY(Press(Qt::Key_Right, Qt::ControlModifier));
        QVERIFY(Cursor().Cell() == (TCellPos{8, 10}));
        QVERIFY(Press(Qt::Key_Right));
        QVERIFY(Press(Qt::Key_Enter, Qt::KeypadModifier));
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.Board[8][11], tileCircle);
    }

    // A whole game against COM1 with the arrows and Space alone: the human
    // plays the first empty cell in reading order each turn; the cursor
    // follows each of the computer's replies.
    void wholeGameAgainstCOM1() {
        QVERIFY(StartOnSettings({{"SizeY", 16},
                                 {"SizeX", 16},
                                 {"ConnectLength", 4},
                                 {"PlayerType0", ptHuman},
                                 {"PlayerType1", ptCOM1}}));
        ModalBoxAnswer result("OK");
        QVERIFY(Press(Qt::Key_Up));
        while (Game.Outcome == goPlaying) {
            TCellPos target{0, 0};
            while (Game.Board[target.Row][target.Col] != tileEmpty) {
                target = target.Col + 1 < Game.SizeX ? TCellPos{target.Row, target.Col + 1}
                                                     : TCellPos{target.Row + 1, 0};
            }
            QVERIFY(WalkTo(target));
            const int32_t moves = Game.MoveCount;
            QVERIFY(Press(Qt::Key_Space));
            QCOMPARE(Game.MoveCount, moves + 1);
            QCOMPARE(Game.Board[target.Row][target.Col], tileCross);
            if (Game.Outcome != goPlaying) break;
            QTRY_COMPARE(Game.MoveCount, moves + 2);
            QVERIFY(Cursor().Shown());
            QVERIFY(Cursor().Cell() == Game.Moves[moves + 1]);
            if (Game.Outcome == goPlaying) QCOMPARE(StatusText(), QString("Cross to play !"));
        }
        QTRY_VERIFY(result.Answered());
        QCOMPARE(result.Text(), StatusText());
        QVERIFY(StatusText() == "Cross wins !" || StatusText() == "Circle wins !" ||
                StatusText() == "It's a draw!");
        QVERIFY(Cursor().Cell() == Game.Moves[Game.MoveCount - 1]);
    }

    // With both seats computers, Enter on a shown cursor asks "Stop game ?" as a click does.
    void enterAsksStopGameBetweenTwoComputers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("seatsAfter");
        QTest::newRow("Yes: both seats human") << QString("Yes") << int(ptHuman);
        QTest::newRow("No: both seats computers again") << QString("No") << int(ptCOM1);
    }

    void enterAsksStopGameBetweenTwoComputers() {
        QFETCH(QString, answer);
        QFETCH(int, seatsAfter);
        QVERIFY(StartOnSettings(
            {{"SizeY", 32}, {"SizeX", 64}, {"PlayerType0", ptCOM1}, {"PlayerType1", ptCOM1}}));
        QTRY_VERIFY(Game.MoveCount >= 2);
        QVERIFY(Press(Qt::Key_Return));  // shows the cursor only
        QVERIFY(Cursor().Shown());
        ModalBoxAnswer box(answer);
        int32_t typesWhileShown[2] = {-1, -1};
        box.OnShown([&] {
            typesWhileShown[0] = Game.PlayerType[0];
            typesWhileShown[1] = Game.PlayerType[1];
        });
        QVERIFY(Press(Qt::Key_Return));
        QVERIFY(box.Answered());
        QCOMPARE(box.Text(), QString("Stop game ?"));
        QCOMPARE(typesWhileShown[0], int(ptHuman));
        QCOMPARE(typesWhileShown[1], int(ptHuman));
        QCOMPARE(Game.PlayerType[0], seatsAfter);
        QCOMPARE(Game.PlayerType[1], seatsAfter);
        QVERIFY(!Game.MouseDown);
    }

    // The frame lies on the cell's two outer pixel rings in its own colour; the rest of
    // the board is the picture without it. The colour differs from every pixel it covers.
    void cursorFrameOverEveryTileAndMarker_data() {
        QTest::addColumn<TCellPos>("cell");
        QTest::newRow("empty cell") << TCellPos{0, 19};
        QTest::newRow("cross") << TCellPos{3, 4};
        QTest::newRow("circle") << TCellPos{4, 4};
        QTest::newRow("last move, a marked cross") << TCellPos{3, 6};
        QTest::newRow("hint, a marked empty cell") << TCellPos{-1, -1};
    }

    void cursorFrameOverEveryTileAndMarker() {
        QFETCH(TCellPos, cell);
        QVERIFY(StartTwoHumans());
        ClickCell(3, 4);
        ClickCell(4, 4);
        ClickCell(3, 6);
        QVERIFY(Press(Qt::Key_F4));  // Hint; the cursor is hidden, so it stays so
        QVERIFY(Game.HintShown);
        QVERIFY(!Cursor().Shown());
        if (cell.Row < 0) cell = Game.HintCell;
        const QImage picture = BackBuffer.copy();
        QVERIFY(GrabBoard() == picture);

        QVERIFY(Press(Qt::Key_Up));  // on the last move
        QVERIFY(WalkTo(cell));
        const QImage shown = GrabBoard();
        QVERIFY(shown == WithFrame(picture, cell));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (InFrame(x, y)) {
                    QVERIFY(picture.pixel(cell.Col * 16 + x, cell.Row * 16 + y) !=
                            TKeyboardCursor::FrameColour);
                }
            }
        }
        QVERIFY(BackBuffer == picture);  // drawn at paint time only
    }

    // No tile picture, plain or inverted as a marker, holds the frame's colour anywhere.
    void frameColourIsInNoTilePicture() {
        QVERIFY(StartTwoHumans());
        for (int32_t code = tileEmpty; code <= tileCircle; ++code) {
            for (const bool marked : {false, true}) {
                const QImage picture = TilePicture(code, marked);
                for (int y = 0; y < 16; ++y) {
                    for (int x = 0; x < 16; ++x) {
                        QVERIFY(picture.pixel(x, y) != TKeyboardCursor::FrameColour);
                    }
                }
            }
        }
    }

    // The next mouse event on the board and "New" hide the cursor.
    void mouseAndNewHideTheCursor_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("pointer moved over the board") << QString("move");
        QTest::newRow("click on the board") << QString("click");
        QTest::newRow("New by F2") << QString("F2");
        QTest::newRow("New from the menu") << QString("menu");
    }

    void mouseAndNewHideTheCursor() {
        QFETCH(QString, what);
        QVERIFY(StartTwoHumans());
        ClickCell(2, 2);
        QVERIFY(Press(Qt::Key_Space));
        QVERIFY(Cursor().Shown());
        QVERIFY(GrabBoard() != BackBuffer);
        if (what == "move") {
            QTest::mouseMove(Form1->PaintBox1, CellCentre(5, 5));
            QCOMPARE(Game.MoveCount, 1);
        } else if (what == "click") {
            ClickCell(6, 7);
            QCOMPARE(Game.MoveCount, 2);  // the mouse plays as ever
        } else if (what == "F2") {
            QVERIFY(Press(Qt::Key_F2));
            QCOMPARE(Game.MoveCount, 0);
        } else {
            QVERIFY(Choose(Form1->Game1, Form1->New1));
            QCOMPARE(Game.MoveCount, 0);
        }
        QVERIFY(!Cursor().Shown());
        QTRY_VERIFY(GrabBoard() == BackBuffer);
    }

    // While shown, the cursor goes to the hint; F3 takes back a move and leaves it be.
    void cursorFollowsTheHintAndTheMenusKeysStillWork() {
        QVERIFY(StartTwoHumans());
        ClickCell(3, 4);
        QVERIFY(Press(Qt::Key_Space));
        QVERIFY(Press(Qt::Key_Home));
        QVERIFY(Press(Qt::Key_F4));
        QVERIFY(Game.HintShown);
        QVERIFY(Cursor().Cell() == Game.HintCell);
        QVERIFY(GrabBoard() == WithFrame(BackBuffer, Game.HintCell));
        QVERIFY(Press(Qt::Key_Space));  // plays the hint
        QCOMPARE(Game.MoveCount, 2);
        QVERIFY(Game.Moves[1] == Cursor().Cell());
        QVERIFY(Press(Qt::Key_F3));
        QCOMPARE(Game.MoveCount, 1);
        QVERIFY(Cursor().Shown());
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "KeyboardPlayTest.moc"
