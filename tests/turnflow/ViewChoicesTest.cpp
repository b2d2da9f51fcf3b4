// Everything the View and Tools choices show only looks: a seeded game of two
// computer seats makes the same moves with every choice on as with all off.
#include <QMenu>
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "game/GameState.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

class ViewChoicesTest : public WindowTest {
    Q_OBJECT

    // The moves of a whole game, COM2 against COM1, from the generator seeded with `seed`.
    std::vector<TCellPos> PlayGame(bool everythingOn, unsigned seed) {
        if (!StartTwoPeople(16, 20, 4)) return {};
        if (everythingOn) {
            for (const auto& [menu, item] :
                 {std::pair{Form1->Tools1, Form1->ViewMarks()->ShowThreats1},
                  std::pair{Form1->View1, Form1->ViewMarks()->MoveNumbers1},
                  std::pair{Form1->View1, Form1->ViewMarks()->DeadBoardNotice1}}) {
                if (!ClickMenuItem(menu, item) || !item->isChecked()) return {};
            }
            if (!ChooseZoom(2) || !Form1->ViewMarks()->ZoomItems1[1]->isChecked()) return {};
        }
        ModalBoxAnswer ok("OK");
        std::srand(seed);
        Game.PlayerType[0] = ptCOM2;
        Game.PlayerType[1] = ptCOM1;
        if (!QTest::qWaitFor([] { return Game.Outcome != goPlaying; }, 60000)) return {};
        if (!QTest::qWaitFor([&ok] { return ok.Answered(); })) return {};
        std::vector<TCellPos> moves(Game.Moves, Game.Moves + Game.MoveCount);
        StopWindow();
        return moves;
    }

private slots:
    void theSameMovesWithEverythingOnAndOff() {
        for (const unsigned seed : {7u, 2024u}) {
            const std::vector<TCellPos> off = PlayGame(false, seed);
            const std::vector<TCellPos> on = PlayGame(true, seed);
            QVERIFY(off.size() > 4);
            QCOMPARE(on.size(), off.size());
            QVERIFY(on == off);
        }
    }
};

QTEST_MAIN(ViewChoicesTest)
#include "ViewChoicesTest.moc"
