// "Hint": the cell the hint level would play is marked and not placed; with
// hints off nothing happens at all; the marker goes with the next move.
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/HintReason.h"
#include "ui/MoveReasonText.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

// Plays a short fixed opening through clicks, asks for a hint by menu or key, and checks what the
// request left in the shared Game, HintReason and BackBuffer. The position has to be on the board
// first, because the foretold cell, the copied picture and the expected words all depend on it.
// The tooltip tests then compare the words on screen with the reason for the hint. The two tests
// of the wording play no moves: they set Game.BeginTile, which decides the tile of each player,
// and hand a TMoveReason straight to MoveReasonText.
class HintTest : public WindowTest {
    Q_OBJECT

private slots:
    void hintMarksTheChoiceOfItsLevel_data() {
        QTest::addColumn<int>("hintType");
        QTest::addColumn<bool>("computerMovesNext");  // else the human does
        // The second value is not used in this row, since the test returns before it makes a next
        // move.
        QTest::newRow("hints off") << int(htNone) << false;
        QTest::newRow("COM1, the human moves next") << int(htCOM1) << false;
        QTest::newRow("COM2, the seat is then given to COM1") << int(htCOM2) << true;
    }

    void hintMarksTheChoiceOfItsLevel() {
        QFETCH(int, hintType);
        QFETCH(bool, computerMovesNext);
        QVERIFY(StartTwoPeople(16, 16, 5, hintType));
        // Cross gets (7,7), (8,8), (9,7) and Circle (7,8), (6,9). After five moves Circle is to
        // play, so the status line has to return to "Circle to play !" after the hint.
        for (const TCellPos cell : {TCellPos{7, 7}, {7, 8}, {8, 8}, {6, 9}, {9, 7}}) {
            ClickCell(cell.Row, cell.Col);
        }
        const QImage before = BackBuffer.copy();
        TCellPos expected{};
        // The choice is foretold before the hint is asked for, while the board is still the one
        // the hint will see. A hint type is passed here and a player type below, so the COM1 and
        // COM2 values of both enums have to stand for the same levels.
        if (hintType != htNone) {
            // Here the two levels choose different cells, so the hint tells which one chose.
            expected = ForetoldChoice(hintType, 4711);
            QVERIFY(ForetoldChoice(hintType == htCOM1 ? ptCOM2 : ptCOM1, 4711) != expected);
        }
        // Created only now, so that the list holds the texts of the hint and none from the five
        // clicks.
        StatusTexts status;

        QVERIFY(Choose(Form1->Tools1, Form1->Hint1));
        QCOMPARE(Game.MoveCount, 5);
        if (hintType == htNone) {
            QVERIFY(!Game.HintShown);
            QVERIFY(status.Shown().isEmpty());
            QVERIFY(BackBuffer == before);
            return;
        }
        const TCellPos hint = Game.HintCell;
        QVERIFY2(hint == expected, qPrintable(QString("hint %1,%2, chose %3,%4")
                                                  .arg(hint.Row)
                                                  .arg(hint.Col)
                                                  .arg(expected.Row)
                                                  .arg(expected.Col)));
        QCOMPARE(Game.Board[hint.Row][hint.Col], tileEmpty);
        QVERIFY(Game.HintShown);
        QCOMPARE(status.Shown(), QStringList({"Computer is thinking...", "Circle to play !"}));
        QVERIFY(ShowsItsTile(hint.Row, hint.Col, true));
        QImage unmarked = BackBuffer.copy();  // nothing else changed
        {
            // Paints a plain empty tile over the hinted cell, after which the copy must equal the
            // picture from before the hint. The column gives x and the row gives y: a hint at row
            // 6, column 8 is drawn at (128, 96). The inner block ends the painter before the image
            // is compared.
            QPainter canvas(&unmarked);
            canvas.drawImage(hint.Col * 16, hint.Row * 16, TilePicture(tileEmpty, false));
        }
        QVERIFY(unmarked == before);

        if (computerMovesNext) {
            QVERIFY(Choose(Form1->Tools1, Form1->SwitchtoCOM11));
            // The computer moves on the timer, so this waits, while the human's click in the other
            // branch is checked at once.
            QTRY_COMPARE(Game.MoveCount, 6);
        } else {
            // The human must play some other cell than the hinted one, to show that the marker
            // goes even when the hint is not followed. Both corners are empty in this position,
            // and the second serves if the hint is the first.
            const TCellPos elsewhere =
                hint.Row == 0 && hint.Col == 0 ? TCellPos{15, 15} : TCellPos{0, 0};
            ClickCell(elsewhere.Row, elsewhere.Col);
            QCOMPARE(Game.MoveCount, 6);
        }
        QVERIFY(!Game.HintShown);
        const TCellPos last = Game.Moves[5];
        // COM1 may happen to play the cell that COM2 hinted. Then the marker on it is rightly
        // there as that of the last move, otherwise the cell must be drawn without one.
        QVERIFY(ShowsItsTile(hint.Row, hint.Col, hint == last));
    }

    // The hinted cell's tooltip says why, in the words of the table below;
    // any other cell has none.
    void hintToolTipSaysWhy() {
        QVERIFY(StartTwoPeople(16, 16, 4, htCOM2));
        // Cross holds (0,0), (0,1) and (0,2) against the edge of the board, so (0,3) is the one
        // cell that completes its four. Circle has only two tiles and cannot win first, which
        // leaves a single sensible hint and a known reason.
        for (const TCellPos cell : {TCellPos{0, 0}, {5, 5}, {0, 1}, {5, 7}, {0, 2}}) {
            ClickCell(cell.Row, cell.Col);
        }
        QVERIFY(Choose(Form1->Tools1, Form1->Hint1));
        // The inner parentheses are needed: without them the comma in the braces would split the
        // macro's argument.
        QVERIFY(Game.HintCell == (TCellPos{0, 3}));

        auto askToolTipAt = [](TCellPos cell) {
            QWidget* board = Form1->PaintBox1;
            const QPoint at = CellCentre(cell.Row, cell.Col);
            // Sends the tooltip request directly instead of resting the pointer, so the tooltip
            // can be checked without waiting for it to appear.
            QHelpEvent help(QEvent::ToolTip, at, board->mapToGlobal(at));
            QApplication::sendEvent(board, &help);
        };
        askToolTipAt({0, 3});
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("COM2: blocks Cross's line of 4"));
        askToolTipAt({3, 3});
        // Qt takes a tooltip down after a short delay, so its going is waited for.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The pointer rests on the hinted cell until its tooltip shows; then the hint changes
    // without the pointer moving: another level's hint, Undo, Step Back, New. The old tooltip
    // goes. The same hint asked again keeps it.
    void hintToolTipGoesWithItsHint_data() {
        QTest::addColumn<bool>("strongFirst");  // the tooltip tells of the strong hint
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("hintAfter");  // the level of the hint after it; "" for none
        QTest::newRow("Shift+F4 on COM2's hint")
            << false << int(Qt::Key_F4) << int(Qt::ShiftModifier) << "Strong: ";
        QTest::newRow("F4 on the strong hint")
            << true << int(Qt::Key_F4) << int(Qt::NoModifier) << "COM2: ";
        QTest::newRow("Undo") << false << int(Qt::Key_Z) << int(Qt::ControlModifier) << "";
        QTest::newRow("Step Back") << false << int(Qt::Key_F3) << int(Qt::NoModifier) << "";
        QTest::newRow("New") << false << int(Qt::Key_F2) << int(Qt::NoModifier) << "";
        QTest::newRow("F4 again: the same hint")
            << false << int(Qt::Key_F4) << int(Qt::NoModifier) << "COM2: ";
    }

    void hintToolTipGoesWithItsHint() {
        QFETCH(bool, strongFirst);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, hintAfter);
        UseQuickSearches();
        QVERIFY(StartTwoPeople(16, 16, 4, htCOM2));
        for (const TCellPos cell : {TCellPos{0, 0}, {5, 5}, {0, 1}, {5, 7}, {0, 2}}) {
            ClickCell(cell.Row, cell.Col);
        }
        const QString levelFirst = strongFirst ? "Strong: " : "COM2: ";
        QVERIFY(PressKey(Qt::Key_F4, strongFirst ? Qt::ShiftModifier : Qt::NoModifier));
        // Waits on both the flag and the level's prefix, because a hint need not be ready when the
        // key press returns.
        QTRY_VERIFY(Game.HintShown && MoveReasonText(HintReason).startsWith(levelFirst));
        const QString reason = MoveReasonText(HintReason);
        const TCellPos hinted = Game.HintCell;

        // Qt's own tooltip timer, after the pointer comes to rest on the cell.
        const QPoint centre = CellCentre(hinted.Row, hinted.Col);
        // Two different points, so that the second call is a real movement even if the pointer was
        // already at the centre.
        QTest::mouseMove(Form1->PaintBox1, centre - QPoint(2, 2));
        QTest::mouseMove(Form1->PaintBox1, centre);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
        QCOMPARE(QToolTip::text(), reason);

        QVERIFY(PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers)));
        if (hintAfter.isEmpty()) {
            QVERIFY(!Game.HintShown);
        } else {
            // The flag alone would not do: the old hint may still be shown while the new one is
            // being sought. The prefix tells them apart.
            QTRY_VERIFY(Game.HintShown && MoveReasonText(HintReason).startsWith(hintAfter));
        }
        // Both conditions count. After Undo, Step Back or New the flag is down, so those rows go
        // to the other branch whatever text HintReason still gives, and a hint of another level
        // differs in its prefix.
        if (MoveReasonText(HintReason) == reason && Game.HintShown) {
            QCOMPARE(Game.HintCell, hinted);
            QTest::qWait(500);  // longer than a tooltip takes to go
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), reason);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);  // well before it expires
        }
    }

    void reasonsInWords_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("playerTile");
        QTest::addColumn<QString>("text");
        // The text serves both as the row's name and as the expected result. The tile matters only
        // in the rows whose text names a side.
        auto row = [](const char* text, int level, TReasonRule rule, int tile = tileCross) {
            QTest::newRow(text) << level << int(rule) << tile << QString(text);
        };
        row("COM1: a random cell of the empty board", ptCOM1, TReasonRule::RandomFirstMove);
        row("COM2: completes a line of 6", ptCOM2, TReasonRule::Completes);
        row("COM1: blocks Circle's line of 6", ptCOM1, TReasonRule::Blocks, tileCircle);
        row("COM2: blocks Cross's line of 6", ptCOM2, TReasonRule::Blocks);
        row("COM1: makes a line one short of winning", ptCOM1, TReasonRule::MakesThreat);
        row("COM2: stops Circle's line one short of winning", ptCOM2, TReasonRule::StopsThreat,
            tileCircle);
        row("COM1: a random cell next to a tile", ptCOM1, TReasonRule::RandomNeighbour);
        row("COM2: search score -37", ptCOM2, TReasonRule::SearchScore);
    }

    void reasonsInWords() {
        QFETCH(int, level);
        QFETCH(int, rule);
        QFETCH(int, playerTile);
        QFETCH(QString, text);
        Game.BeginTile = btCircle;  // player 0 plays circles
        // With circles for player 0, a Circle row gives player 0 and a Cross row player 1, so
        // wording that took player 0 for Cross would fail. Length and score are filled in for
        // every rule, which also shows that a text leaves out the values its rule does not use.
        const TMoveReason reason{.Level = level,
                                 .Rule = TReasonRule(rule),
                                 .Player = playerTile == tileCircle ? 0 : 1,
                                 .Length = 6,
                                 .Score = -37};
        QCOMPARE(MoveReasonText(reason), text);
    }

    // The strong level's reason in its own words, the sides named by their tiles.
    void strongReasonInWords() {
        Game.BeginTile = btCircle;  // player 0 plays circles
        // Here the side named is the opponent: player 0 has circles, and the win that is stopped
        // is Cross's. In a Blocks reason, by contrast, Player is the owner of the blocked line.
        const TMoveReason stops{.Rule = TReasonRule::StrongSearch, .Player = 0, .StopsFours = true};
        QCOMPARE(MoveReasonText(stops), QString("Strong: stops Cross's win by fours"));
        // A positive score speaks for Player: 300 for player 1, who has crosses, reads as Cross
        // being ahead. The number itself is not shown, but the depth is.
        const TMoveReason ahead{
            .Rule = TReasonRule::StrongSearch, .Player = 1, .Score = 300, .Depth = 7};
        QCOMPARE(MoveReasonText(ahead), QString("Strong: Cross is ahead (depth 7)"));
    }
};

QTEST_MAIN(HintTest)
#include "HintTest.moc"
