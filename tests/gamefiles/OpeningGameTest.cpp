// "New from an Opening" (Shift+F2) through the real menu and keys: a game from a balanced
// opening of bench/openings for the board's shape, or from three stones near the centre for a
// shape without a list; drawn apart from the computer levels' random draws; the opening is in
// the record, and Undo stops at it.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/GameState.h"
#include "records/OpeningList.h"
#include "records/RecordText.h"
#include "tests/gamefiles/GameFilesSupport.h"
#include "tests/support/WindowTest.h"
#include "ui/BalancedOpenings.h"

using namespace gridmoor;
using namespace gridmoor::test;

namespace {

using TStones = std::vector<TCellPos>;

// The list of bench/openings for the shape, read from the source tree.
std::vector<TStones> ListInTheTree(int32_t rows, int32_t cols, int32_t connect) {
    QFile file(QString(GRIDMOOR_OPENINGS "/%1x%2-%3.txt").arg(cols).arg(rows).arg(connect));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadOpeningList(file.readAll().toStdString(), rows, cols, connect);
}

TStones StonesOnBoard() { return TStones(Game.Moves, Game.Moves + Game.MoveCount); }

// The moves on the board are `moves`, with the board and the player to move theirs. (Taking a
// move back leaves the longest run of the last move as it was, so a copy of the whole game
// would differ there.)
bool OnBoard(const TStones& moves) {
    if (StonesOnBoard() != moves || Game.CurrentPlayer != Game.MoveCount % 2) return false;
    int32_t tiles = 0;
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) tiles += Game.Board[r][c] != tileEmpty;
    }
    return tiles == Game.MoveCount;
}

bool NewFromOpening() { return Choose(Form1->Game1, Form1->OpeningGame()->NewFromOpening1); }

bool Undo() { return PressKey(Qt::Key_Z, Qt::ControlModifier); }

int32_t TileOfMove(int32_t move) {
    const TCellPos cell = Game.Moves[move];
    return Game.Board[cell.Row][cell.Col];
}

}  // namespace

class OpeningGameTest : public WindowTest {
    Q_OBJECT

private slots:
    // The built-in lists are those of the tree, one for each of its files.
    void builtInListsAreTheTreesLists() {
        const std::vector<TBoardShape> shapes = BalancedOpeningShapes();
        QCOMPARE(shapes.size(), size_t{3});
        for (const TBoardShape& shape : shapes) {
            const std::vector<TStones> tree =
                ListInTheTree(shape.SizeY, shape.SizeX, shape.ConnectLength);
            QVERIFY(!tree.empty());
            QVERIFY(BalancedOpenings(shape) == tree);
        }
        QVERIFY(BalancedOpenings({20, 20, 6}).empty());
    }

    // On a shape with a list the game starts from one of its openings, the first mover's
    // stone first, the other side to move; the draws differ from game to game, and a seed
    // gives the same draws again.
    void balancedOpeningOfTheShape_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("connect");
        QTest::addColumn<int>("beginTile");
        QTest::newRow("20 by 20, lines of 5") << 20 << 20 << 5 << int{btCross};
        QTest::newRow("32 by 32, lines of 6, circles first") << 32 << 32 << 6 << int{btCircle};
        QTest::newRow("32 rows, 64 columns, lines of 8") << 32 << 64 << 8 << int{btCross};
    }

    void balancedOpeningOfTheShape() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, connect);
        QFETCH(int, beginTile);
        QVERIFY(
            StartOnSettings(TSettings{rows, cols, connect, {ptHuman, ptHuman}, htNone, beginTile}));
        const std::vector<TStones> list = ListInTheTree(rows, cols, connect);
        QVERIFY(!list.empty());
        const int32_t first = beginTile == btCross ? tileCross : tileCircle;
        std::set<std::vector<std::pair<int32_t, int32_t>>> seen;
        Form1->OpeningGame()->Seed(11);
        for (int i = 0; i < 8; ++i) {
            QVERIFY(i % 2 == 0 ? NewFromOpening() : PressKey(Qt::Key_F2, Qt::ShiftModifier));
            const TStones stones = StonesOnBoard();
            QVERIFY(std::find(list.begin(), list.end(), stones) != list.end());
            QCOMPARE(TileOfMove(0), first);
            QCOMPARE(TileOfMove(1), first ^ tileCross ^ tileCircle);
            QCOMPARE(TileOfMove(2), first);
            QCOMPARE(Game.Outcome, goPlaying);
            QCOMPARE(StatusText(), beginTile == btCross ? QString("Circle to play !")
                                                        : QString("Cross to play !"));
            std::vector<std::pair<int32_t, int32_t>> key;
            for (const TCellPos s : stones) key.push_back({s.Row, s.Col});
            seen.insert(key);
        }
        QVERIFY2(seen.size() >= 4, qPrintable(QString::number(seen.size())));
        Form1->OpeningGame()->Seed(11);
        QVERIFY(NewFromOpening());
        const TStones again = StonesOnBoard();
        Form1->OpeningGame()->Seed(11);
        QVERIFY(NewFromOpening());
        QVERIFY(StonesOnBoard() == again);
    }

    // A shape without a list starts from three stones in the central square of five, no two of
    // one side touching, and the second mover to play.
    void threeStonesNearTheCentre_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("connect");
        QTest::newRow("16 by 16, lines of 4") << 16 << 16 << 4;
        QTest::newRow("20 by 20, lines of 6") << 20 << 20 << 6;
        QTest::newRow("17 rows, 64 columns, lines of 5") << 17 << 64 << 5;
    }

    void threeStonesNearTheCentre() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, connect);
        QVERIFY(
            StartOnSettings(TSettings{rows, cols, connect, {ptHuman, ptHuman}, htNone, btCross}));
        std::set<std::vector<std::pair<int32_t, int32_t>>> seen;
        for (int i = 0; i < 10; ++i) {
            QVERIFY(NewFromOpening());
            QCOMPARE(Game.MoveCount, 3);
            std::vector<std::pair<int32_t, int32_t>> key;
            for (int32_t m = 0; m < 3; ++m) {
                const TCellPos s = Game.Moves[m];
                QVERIFY(s.Row >= (rows - 5) / 2 && s.Row < (rows - 5) / 2 + 5);
                QVERIFY(s.Col >= (cols - 5) / 2 && s.Col < (cols - 5) / 2 + 5);
                key.push_back({s.Row, s.Col});
            }
            const TCellPos a = Game.Moves[0], b = Game.Moves[2];
            QVERIFY(std::abs(a.Row - b.Row) > 1 || std::abs(a.Col - b.Col) > 1);
            QCOMPARE(TileOfMove(0), tileCross);
            QCOMPARE(TileOfMove(1), tileCircle);
            QCOMPARE(StatusText(), QString("Circle to play !"));
            seen.insert(key);
        }
        QVERIFY(seen.size() >= 5);
    }

    // The openings are drawn by a generator of their own: the computer levels' random
    // sequence goes on as if no opening had been drawn.
    void computerDrawsUntouched() {
        QVERIFY(StartOnSettings(TSettings{16, 16, 4, {ptHuman, ptHuman}, htNone, btCross}));
        std::srand(7);
        const int expected[2] = {std::rand(), std::rand()};
        std::srand(7);
        QVERIFY(NewFromOpening());
        QVERIFY(NewFromOpening());
        QCOMPARE(std::rand(), expected[0]);
        QCOMPARE(std::rand(), expected[1]);
    }

    // Copy Game writes the opening's stones as the record's first moves.
    void openingIsInTheRecord() {
        QVERIFY(StartOnSettings(TSettings{20, 20, 5, {ptHuman, ptCOM1}, htNone, btCross}));
        QVERIFY(NewFromOpening());
        const TStones opening = StonesOnBoard();
        QTRY_COMPARE(Game.MoveCount, 4);  // the computer, second, is to move
        QGuiApplication::clipboard()->clear();
        QVERIFY(Choose(Form1->Game1, Form1->GameFiles()->CopyGame1));
        const TGameRecord record = ReadGameText(QGuiApplication::clipboard()->text().toStdString());
        QCOMPARE(record.Moves.size(), size_t{4});
        QVERIFY(TStones(record.Moves.begin(), record.Moves.begin() + 3) == opening);
        QCOMPARE(record.PlayerType[1], ptCOM1);
    }

    // Undo takes back moves played after the opening and never its stones; against a computer
    // that replied to the opening, Undo has nothing of the player's to take back. Step Back,
    // the original game's command, still takes any move back, and what it took is no longer
    // the opening's.
    void undoStopsAtTheOpening() {
        QVERIFY(StartOnSettings(TSettings{20, 20, 5, {ptHuman, ptHuman}, htNone, btCross}));
        QVERIFY(NewFromOpening());
        const TGameCopy opening;
        QVERIFY(!Form1->MoveHistory()->UndoMove1->isEnabled());
        QVERIFY(Undo());
        QVERIFY(opening.SameBytes());
        const TStones stones = StonesOnBoard();
        ClickCells({{0, 0}, {19, 19}});
        QVERIFY(Form1->MoveHistory()->UndoMove1->isEnabled());
        QVERIFY(Undo());
        QVERIFY(Undo());
        QVERIFY(OnBoard(stones));
        QVERIFY(!Form1->MoveHistory()->UndoMove1->isEnabled());
        QVERIFY(Undo());
        QVERIFY(OnBoard(stones));

        QVERIFY(PressKey(Qt::Key_F3));  // Step Back takes the third stone
        QCOMPARE(Game.MoveCount, 2);
        ClickCell(0, 0);
        QVERIFY(Undo());
        QCOMPARE(Game.MoveCount, 2);
        QVERIFY(!Form1->MoveHistory()->UndoMove1->isEnabled());

        QVERIFY(PressKey(Qt::Key_F2));  // a plain new game keeps no opening
        ClickCell(0, 0);
        QVERIFY(Undo());
        QCOMPARE(Game.MoveCount, 0);
    }

    void undoAgainstAComputer() {
        QVERIFY(StartOnSettings(TSettings{20, 20, 5, {ptHuman, ptCOM1}, htNone, btCross}));
        QVERIFY(NewFromOpening());
        QTRY_COMPARE(Game.MoveCount, 4);
        QVERIFY(!Form1->MoveHistory()->UndoMove1->isEnabled());
        const TGameCopy replied;
        QVERIFY(Undo());
        QVERIFY(replied.SameBytes());
        const TStones stones = StonesOnBoard();
        ClickCell(0, 0);
        QTRY_COMPARE(Game.MoveCount, 6);
        QVERIFY(Undo());  // the player's move and the reply
        QVERIFY(OnBoard(stones));
        QVERIFY(!Form1->MoveHistory()->UndoMove1->isEnabled());
    }
};

QTEST_MAIN(OpeningGameTest)

#include "OpeningGameTest.moc"
