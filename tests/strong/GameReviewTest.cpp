// Tools → Review Game... through the real menu, mouse, keys and timer: a game of COM2 against
// COM1 reviewed at a small node budget, its losing move named as a long search confirms it;
// each row shown on the board and the position where the review opened given back on closing;
// Cancel; and when the item can be chosen.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/GameState.h"
#include "levels/LevelMove.h"
#include "levels/SearchPosition.h"
#include "tests/strong/StrongSupport.h"
#include "tests/support/TurnFlowSupport.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestSupport.h"
#include "ui/GameReview.h"
#include "ui/MoveHistory.h"
#include "ui/OpeningGame.h"
#include "ui/Unit1.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

TGameReview& Review() { return *Form1->GameReview1; }

// A few thousand positions each: the review repeats exactly and takes well under a second.
constexpr TSearchLimits ReviewSearch{0, 20000, 0, 0, true};
// Many more, for the test's own word on a position.
constexpr TSearchLimits LongSearch{0, 400000, 0, 0, true};

// The seed of the game below, whose COM1 seat loses to COM2 within a few dozen moves.
constexpr unsigned GameSeed = 7;

// Whether the Tools menu, opened from the menu bar with the mouse, offers the item; the menu is
// closed again.
bool OffersReview() {
    QMenuBar* bar = Form1->MainMenu1;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(Form1->Tools1->menuAction()).center());
    if (!QTest::qWaitFor([] { return Form1->Tools1->isVisible(); })) return false;
    const bool enabled = Review().ReviewGame1->isEnabled();
    QTest::keyClick(Form1->Tools1, Qt::Key_Escape);
    return enabled && QTest::qWaitFor([] { return !Form1->Tools1->isVisible(); });
}

// Opens the review with the mouse, each position searched under `limits`.
bool Opens(const TSearchLimits& limits = ReviewSearch) {
    Review().Limits = limits;
    return Choose(Form1->Tools1, Review().ReviewGame1) &&
           QTest::qWaitFor([] { return Review().Review1 && Review().Review1->isVisible(); });
}

bool Searched() {
    const QProgressBar* bar = Review().Progress1;
    return bar->value() == bar->maximum() && !Review().Cancel1->isEnabled();
}

QListWidgetItem* Row(int move) { return Review().Moves1->item(move); }

// What a screen reader hears of the row: the name of the list's cell.
QString RowHeard(int move) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Review().Moves1);
    QAccessibleInterface* cell = list->tableInterface()->cellAt(move, 0);
    return cell != nullptr ? cell->text(QAccessible::Name) : QString();
}

void ClickRow(int move) {
    QListWidget* list = Review().Moves1;
    list->scrollToItem(Row(move));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(Row(move)).center());
}

// The whole game record, byte for byte.
std::unique_ptr<unsigned char[]> GameBytes() {
    auto bytes = std::make_unique<unsigned char[]>(sizeof(TGameState));
    std::memcpy(bytes.get(), &Game, sizeof(TGameState));
    return bytes;
}

bool GameIs(const std::unique_ptr<unsigned char[]>& bytes) {
    return std::memcmp(bytes.get(), &Game, sizeof(TGameState)) == 0;
}

}  // namespace

class GameReviewTest : public WindowTest {
    Q_OBJECT

    // Two people on 16 by 16, lines of five; the moves are COM2's for Cross and COM1's for
    // Circle from a seed, clicked on the board, up to the line.
    void PlaySeededGame() {
        QVERIFY(StartTwoPeople(16, 16, 5));
        ModalBoxAnswer result("OK");
        std::srand(GameSeed);
        while (Game.Outcome == goPlaying) {
            TLevelPlayer player;
            player.Level = Game.CurrentPlayer == 0 ? TLevel::COM2 : TLevel::COM1;
            const TCellPos cell = LevelMove(player);
            ClickCell(cell.Row, cell.Col);
        }
        QTRY_VERIFY(result.Answered());
        QCOMPARE(result.Text(), QString("Cross wins !"));
    }

    // The latest move of Circle's after which a long search finds Cross winning, and before
    // which it found Circle not yet lost.
    static int LosingMove() {
        TSearcher searcher;
        TSearchPosition position;
        PositionOfGame(position);
        const int32_t total = position.MoveCount;
        for (int32_t move = total - 2; move >= 1; move -= 2) {  // Circle's moves, the odd ones
            position.MoveCount = move;
            if (searcher.Think(position, LongSearch, nullptr).Score >= -SearchWinBound) {
                position.MoveCount = move + 1;
                const bool lost =
                    searcher.Think(position, LongSearch, nullptr).Score > SearchWinBound;
                return lost ? move : -1;
            }
        }
        return -1;
    }

private slots:
    void init() { UseQuickSearches(); }

    // Last of Tools, after Analyse, and offered once the game has a move.
    void offeredWhenTheGameHasMoves() {
        QVERIFY(StartTwoPeople(16, 16, 5));
        const QList<QAction*> items = Form1->Tools1->actions();
        QCOMPARE(items.last(), Review().ReviewGame1);
        QCOMPARE(items.at(items.size() - 2), Form1->Analysis()->Analyse1);
        QVERIFY(!OffersReview());
        ClickCell(8, 8);
        QVERIFY(OffersReview());
        QVERIFY(PressKey(Qt::Key_F3));  // Step Back to the empty board
        QCOMPARE(Game.MoveCount, 0);
        QVERIFY(!OffersReview());
        QVERIFY(!Review().Open());
    }

    // The review names the move a long search finds lost, in the words of the strong level,
    // with the cell it would have played; the rows read the same to a screen reader.
    void namesTheLosingMove() {
        PlaySeededGame();
        const int losing = LosingMove();
        QVERIFY2(losing > 0, "the long search finds no losing move");
        QVERIFY(Opens());
        // A window of its own beside the main one, which stays usable.
        QVERIFY(Review().Review1->isWindow());
        QCOMPARE(Review().Review1->windowModality(), Qt::NonModal);
        QVERIFY(Review().Review1->geometry().left() > Form1->geometry().right());
        QCOMPARE(Review().Moves1->count(), Game.MoveCount);
        QTRY_VERIFY_WITH_TIMEOUT(Searched(), 60000);
        const QString marks = Review().Marks1->text();
        qWarning("losing %d of %d marks [%s]", losing, Game.MoveCount,
                 qPrintable(QString(marks).replace('\n', '|')));
        const QString mark = QString("move %1, Circle: lets Cross win").arg(losing + 1);
        QVERIFY2(marks.contains(mark), qPrintable(marks));
        QVERIFY2(RowHeard(losing).contains("; marked: " + mark), qPrintable(RowHeard(losing)));
        QVERIFY(Row(losing)->font().bold());
        QVERIFY(RowHeard(losing).startsWith(QString("%1. Circle %2,%3: Cross wins ")
                                                .arg(losing + 1)
                                                .arg(Game.Moves[losing].Row + 1)
                                                .arg(Game.Moves[losing].Col + 1)));
        const int last = Game.MoveCount - 1;
        QCOMPARE(Row(last)->text(), QString("%1. Cross %2,%3: Cross wins")
                                        .arg(last + 1)
                                        .arg(Game.Moves[last].Row + 1)
                                        .arg(Game.Moves[last].Col + 1));
        QCOMPARE(QAccessible::queryAccessibleInterface(Review().Marks1)->text(QAccessible::Name),
                 marks);
        QCOMPARE(RowHeard(last), Row(last)->text());

        // The finished game is shown at the losing move, in play, and given back won, with its
        // result in the status line and no box to announce it again.
        ModalBoxAnswer box("OK");
        ClickRow(losing);
        QCOMPARE(Game.MoveCount, losing + 1);
        QCOMPARE(Game.Outcome, goPlaying);
        QTRY_COMPARE(StatusText(), QString("Cross to play !"));
        QTest::mouseClick(Review().Review1->findChild<QPushButton*>("Close1"), Qt::LeftButton);
        QVERIFY(!Review().Open());
        QCOMPARE(Game.Outcome, goWon);
        QCOMPARE(StatusText(), QString("Cross wins !"));
        QTest::qWait(50);
        QVERIFY(!box.Answered());
    }

    // Another command that changes the game ends the review, which leaves the game as that
    // command made it: here a move of Cross's own on a position the review showed.
    void aGameChangedElsewhereEndsTheReview() {
        QVERIFY(StartTwoPeople(16, 16, 5));
        for (const TCellPos cell : {TCellPos{8, 8}, {8, 9}, {9, 9}}) {
            ClickCell(cell.Row, cell.Col);
        }
        QVERIFY(Opens());
        ClickRow(1);
        QCOMPARE(Game.MoveCount, 2);
        ClickCell(3, 3);
        QTRY_VERIFY(!Review().Open());
        QVERIFY(!Review().Review1->isVisible());
        QCOMPARE(Game.MoveCount, 3);
        QCOMPARE(Game.Moves[2], TCellPos({3, 3}));
        QVERIFY(Form1->Timer1->isActive());
    }

    // A click on a row shows the position after that move, Enter on a row the keys chose shows
    // its position too; COM1, to move there, does not move; closing gives the game back as it
    // was, to the byte, with its picture, its status line and Step Forward's list.
    void rowsShowTheirPositionsAndClosingGivesTheGameBack() {
        QVERIFY(StartOnSettings(
            {{"SizeY", 16}, {"SizeX", 16}, {"PlayerType0", ptHuman}, {"PlayerType1", ptCOM1}}));
        // Cross's three moves on the diagonal, wherever COM1's replies left it free.
        for (int32_t cell = 0; Game.MoveCount < 6; ++cell) {
            if (Game.Board[cell][cell] != tileEmpty) continue;
            const int32_t before = Game.MoveCount;
            ClickCell(cell, cell);
            QTRY_COMPARE(Game.MoveCount, before + 2);
        }
        TCellPos played[6];
        std::copy(Game.Moves, Game.Moves + 6, played);
        QVERIFY(PressKey(Qt::Key_Z, Qt::ControlModifier));  // Undo: two moves wait for Redo
        QCOMPARE(Game.MoveCount, 4);
        QTRY_COMPARE(StatusText(), QString("Cross to play !"));
        const auto found = GameBytes();
        const QImage board = GrabBoard();
        QVERIFY(Form1->MoveHistory()->RedoMove1->isEnabled());

        // The review draws no random number: the next draw is the one the seed gives next.
        std::srand(GameSeed);
        const int nextDraw = std::rand();
        std::srand(GameSeed);
        QVERIFY(Opens());
        QTRY_VERIFY(Searched());
        ClickRow(2);
        QCOMPARE(Game.MoveCount, 3);
        QTRY_COMPARE(StatusText(), QString("Circle to play !"));
        QCOMPARE(Game.PlayerType[1], ptCOM1);
        QTest::qWait(200);  // twenty ticks of a running timer
        QCOMPARE(Game.MoveCount, 3);
        QVERIFY(GrabBoard() != board);

        Review().Review1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Review().Review1));
        Review().Moves1->setFocus();
        QTest::keyClick(Review().Moves1, Qt::Key_Up);
        QCOMPARE(Review().Moves1->currentRow(), 1);
        QTest::keyClick(Review().Moves1, Qt::Key_Return);
        QCOMPARE(Game.MoveCount, 2);
        QCOMPARE(Game.CurrentPlayer, 0);

        QTest::keyClick(Review().Moves1, Qt::Key_Escape);
        QTRY_VERIFY(!Review().Review1->isVisible());
        QVERIFY(!Review().Open());
        QCOMPARE(Game.MoveCount, 4);
        QVERIFY(GameIs(found));
        QCOMPARE(StatusText(), QString("Cross to play !"));
        QTRY_COMPARE(GrabBoard(), board);
        QCOMPARE(std::rand(), nextDraw);
        // Redo plays Cross's move again, and COM1, free to move again, replies.
        QVERIFY(PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
        QCOMPARE(Game.MoveCount, 5);
        QVERIFY(std::equal(played, played + 5, Game.Moves));
        QTRY_COMPARE(Game.MoveCount, 6);
    }

    // A game from an opening: the review walks back into the opening's stones and gives the
    // opening back with the position, so that Undo still stops at it.
    void closingGivesTheOpeningBack() {
        QVERIFY(StartTwoPeople(16, 16, 5));
        Form1->OpeningGame()->Seed(11);
        QVERIFY(PressKey(Qt::Key_F2, Qt::ShiftModifier));  // New from an Opening
        const int32_t stones = Game.MoveCount;
        QVERIFY(stones >= 3);
        for (int32_t cell = 0; Game.MoveCount == stones; ++cell) {
            if (Game.Board[0][cell] == tileEmpty) ClickCell(0, cell);
        }
        QVERIFY(Opens());
        ClickRow(0);
        QCOMPARE(Game.MoveCount, 1);
        QTest::mouseClick(Review().Review1->findChild<QPushButton*>("Close1"), Qt::LeftButton);
        QCOMPARE(Game.MoveCount, stones + 1);
        QVERIFY(PressKey(Qt::Key_Z, Qt::ControlModifier));  // Undo: the move after the opening
        QCOMPARE(Game.MoveCount, stones);
        QVERIFY(!Form1->MoveHistory()->UndoMove1->isEnabled());
    }

    // Cancel stops the searches at once: the rows not reached stay unjudged, and the window
    // stays open with what was found.
    void cancelStopsTheReview() {
        QVERIFY(StartTwoPeople(16, 16, 5));
        for (const TCellPos cell : {TCellPos{8, 8}, {8, 9}, {9, 9}, {7, 7}}) {
            ClickCell(cell.Row, cell.Col);
        }
        QVERIFY(Opens({600000, 0, 0, 0, true}));  // searches that only Cancel ends
        QVERIFY(Review().Cancel1->isEnabled());
        QTest::mouseClick(Review().Cancel1, Qt::LeftButton);
        QTRY_VERIFY(!Review().Cancel1->isEnabled());
        QVERIFY(Review().Progress1->value() < Review().Progress1->maximum());
        QCOMPARE(Row(3)->text(), QString("4. Circle 8,8"));
        QVERIFY(Review().Review1->isVisible());
        QVERIFY(Review().Open());
        QTRY_COMPARE(Review().Marks1->text(), QString("No move changed the verdict."));
    }
};

QTEST_MAIN(GameReviewTest)
#include "GameReviewTest.moc"
