// "Hint": the cell the hint level would play is marked and not placed; with
// hints off nothing happens at all; the marker goes with the next move.
#include <QPainter>
#include <QtTest>

#include "game/GameState.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

class HintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SettingsFolder> settings_;

private slots:
    void cleanup() { StopWindow(); }

    void hintMarksTheChoiceOfItsLevel_data() {
        QTest::addColumn<int>("hintType");
        QTest::addColumn<bool>("computerMovesNext");  // else the human does
        QTest::newRow("hints off") << int(htNone) << false;
        QTest::newRow("COM1, the human moves next") << int(htCOM1) << false;
        QTest::newRow("COM2, the seat is then given to COM1") << int(htCOM2) << true;
    }

    void hintMarksTheChoiceOfItsLevel() {
        QFETCH(int, hintType);
        QFETCH(bool, computerMovesNext);
        settings_ = StartOn({{"SizeY", 16},
                             {"SizeX", 16},
                             {"ConnectLength", 5},
                             {"PlayerType0", ptHuman},
                             {"PlayerType1", ptHuman},
                             {"HintType", hintType}});
        QVERIFY(settings_);
        for (const TCellPos cell : {TCellPos{7, 7}, {7, 8}, {8, 8}, {6, 9}, {9, 7}}) {
            ClickCell(cell.Row, cell.Col);
        }
        const QImage before = BackBuffer.copy();
        TCellPos expected{};
        if (hintType != htNone) {
            // Here the two levels choose different cells, so the hint tells which one chose.
            expected = ForetoldChoice(hintType, 4711);
            QVERIFY(ForetoldChoice(hintType == htCOM1 ? ptCOM2 : ptCOM1, 4711) != expected);
        }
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
            QPainter canvas(&unmarked);
            canvas.drawImage(hint.Col * 16, hint.Row * 16, TilePicture(tileEmpty, false));
        }
        QVERIFY(unmarked == before);

        if (computerMovesNext) {
            QVERIFY(Choose(Form1->Tools1, Form1->SwitchtoCOM11));
            QTRY_COMPARE(Game.MoveCount, 6);
        } else {
            const TCellPos elsewhere =
                hint.Row == 0 && hint.Col == 0 ? TCellPos{15, 15} : TCellPos{0, 0};
            ClickCell(elsewhere.Row, elsewhere.Col);
            QCOMPARE(Game.MoveCount, 6);
        }
        QVERIFY(!Game.HintShown);
        const TCellPos last = Game.Moves[5];
        QVERIFY(ShowsItsTile(hint.Row, hint.Col, hint == last));
    }
};

QTEST_MAIN(HintTest)
#include "HintTest.moc"
