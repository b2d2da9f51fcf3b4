// The readings of a position for the player: the threat marks and the dead
// board, each against a brute-force reference over random positions of every
// shape and line length, on hand-made boards, and leaving Game untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "game/DeadBoard.h"
#include "game/GameState.h"
#include "game/Settings.h"
#include "game/Threats.h"
#include "tests/support/BoardFixture.h"

namespace gridmoor {
namespace {

using Grid = std::vector<std::vector<int32_t>>;

constexpr int32_t Steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

Grid BoardNow() {
    Grid grid(Game.SizeY, std::vector<int32_t>(Game.SizeX));
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) grid[r][c] = Game.Board[r][c];
    }
    return grid;
}

// The stretch of `length` cells from (row, col) along a step; false when it
// runs off the board.
bool Stretch(int32_t row, int32_t col, const int32_t step[2], int32_t length, TCellPos* cells) {
    for (int32_t k = 0; k < length; ++k) {
        cells[k] = {row + k * step[0], col + k * step[1]};
        if (!IsInside(cells[k].Row, cells[k].Col)) return false;
    }
    return true;
}

// Calls `visit` with every stretch of `length` cells on the board that holds
// `cell`, until it returns true; true if one did.
template <class Visit>
bool AnyStretchThrough(TCellPos cell, int32_t length, Visit visit) {
    TCellPos cells[MaxConnect + 1];
    for (const auto& step : Steps) {
        for (int32_t back = 0; back < length; ++back) {
            if (Stretch(cell.Row - back * step[0], cell.Col - back * step[1], step, length,
                        cells) &&
                visit(cells)) {
                return true;
            }
        }
    }
    return false;
}

// A tile of `tile` on the empty `cell` of `grid` lies in ConnectLength tiles of it in a row.
bool RefCompletes(const Grid& grid, TCellPos cell, int32_t tile) {
    return AnyStretchThrough(cell, Game.ConnectLength, [&](const TCellPos* stretch) {
        for (int32_t k = 0; k < Game.ConnectLength; ++k) {
            const TCellPos p = stretch[k];
            if (p != cell && grid[p.Row][p.Col] != tile) return false;
        }
        return true;
    });
}

// An empty cell, ConnectLength - 1 tiles holding `cell`, an empty cell.
bool RefOpenOneShort(const Grid& grid, TCellPos cell, int32_t tile) {
    const int32_t span = Game.ConnectLength + 1;
    return AnyStretchThrough(cell, span, [&](const TCellPos* stretch) {
        for (int32_t k = 0; k < span; ++k) {
            const TCellPos p = stretch[k];
            const bool end = k == 0 || k == span - 1;
            if (p == cell ? end : grid[p.Row][p.Col] != (end ? tileEmpty : tile)) return false;
        }
        return true;
    });
}

// The empty cells where `tile` completes a line now.
Grid WinningCells(const Grid& grid, int32_t tile) {
    Grid wins(Game.SizeY, std::vector<int32_t>(Game.SizeX, 0));
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            wins[r][c] = grid[r][c] == tileEmpty && RefCompletes(grid, {r, c}, tile);
        }
    }
    return wins;
}

// Two or more empty cells that complete a line once `cell` holds `tile` and
// did not before (`wins`). A stretch holding both lies within ConnectLength - 1
// rows and columns of `cell`, so only that square is searched.
bool RefDoubleThreat(Grid& grid, const Grid& wins, TCellPos cell, int32_t tile) {
    grid[cell.Row][cell.Col] = tile;
    const int32_t reach = Game.ConnectLength - 1;
    int32_t newWins = 0;
    for (int32_t r = cell.Row - reach; r <= cell.Row + reach; ++r) {
        for (int32_t c = cell.Col - reach; c <= cell.Col + reach; ++c) {
            if (!IsInside(r, c) || grid[r][c] != tileEmpty || wins[r][c]) continue;
            if (RefCompletes(grid, {r, c}, tile)) ++newWins;
        }
    }
    grid[cell.Row][cell.Col] = tileEmpty;
    return newWins >= 2;
}

// The marks of every cell, kind by kind, the most urgent kept.
Grid RefMarks() {
    Grid grid = BoardNow();
    const int32_t own = TileOf(Game.CurrentPlayer);
    const int32_t other = TileOf(Game.CurrentPlayer ^ 1);
    const Grid wins = WinningCells(grid, own);
    Grid marks(Game.SizeY, std::vector<int32_t>(Game.SizeX, threatNone));
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            if (grid[r][c] != tileEmpty) continue;
            if (wins[r][c]) {
                marks[r][c] = threatWin;
            } else if (RefCompletes(grid, {r, c}, other)) {
                marks[r][c] = threatBlock;
            } else if (RefOpenOneShort(grid, {r, c}, own) ||
                       RefDoubleThreat(grid, wins, {r, c}, own)) {
                marks[r][c] = threatMake;
            }
        }
    }
    return marks;
}

// Neither side can still fill a stretch of ConnectLength cells.
bool RefDead() {
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            for (const auto& step : Steps) {
                TCellPos stretch[MaxConnect];
                if (!Stretch(r, c, step, Game.ConnectLength, stretch)) continue;
                bool crosses = false;
                bool circles = false;
                for (int32_t k = 0; k < Game.ConnectLength; ++k) {
                    const int32_t tile = Game.Board[stretch[k].Row][stretch[k].Col];
                    crosses = crosses || tile == tileCross;
                    circles = circles || tile == tileCircle;
                }
                if (!(crosses && circles)) return false;
            }
        }
    }
    return true;
}

// Board sizes and line lengths: the four corners of the range and random ones.
struct Shape {
    int32_t Rows;
    int32_t Cols;
    int32_t Connect;
};

std::vector<Shape> Shapes(std::mt19937& random) {
    std::vector<Shape> shapes;
    for (int32_t connect = MinConnectLength; connect <= MaxConnectLength; ++connect) {
        shapes.push_back({MinSizeY, MinSizeX, connect});
        shapes.push_back({MaxSizeY, MaxSizeX, connect});
        shapes.push_back({MinSizeY, MaxSizeX, connect});
        shapes.push_back({MaxSizeY, MinSizeX, connect});
        shapes.push_back({std::uniform_int_distribution(MinSizeY, MaxSizeY)(random),
                          std::uniform_int_distribution(MinSizeX, MaxSizeX)(random), connect});
    }
    return shapes;
}

void StartEmpty(const Shape& shape, int32_t beginTile) {
    test::StartGame(
        {.Rows = shape.Rows, .Cols = shape.Cols, .Connect = shape.Connect, .Begin = beginTile});
}

// Tiles in clusters, as play leaves them, so that lines of every length occur:
// each tile goes next to the one before, or now and then anywhere.
void FillClusters(std::mt19937& random, int32_t tiles) {
    std::uniform_int_distribution<int32_t> row(0, Game.SizeY - 1);
    std::uniform_int_distribution<int32_t> col(0, Game.SizeX - 1);
    std::uniform_int_distribution<int32_t> step(-1, 1);
    TCellPos at{row(random), col(random)};
    for (int32_t placed = 0; placed < tiles; ++placed) {
        for (int32_t tries = 0; tries < 20; ++tries) {
            const TCellPos next = random() % 8 == 0
                                      ? TCellPos{row(random), col(random)}
                                      : TCellPos{at.Row + step(random), at.Col + step(random)};
            if (IsInside(next.Row, next.Col) && Game.Board[next.Row][next.Col] == tileEmpty) {
                at = next;
                break;
            }
        }
        if (Game.Board[at.Row][at.Col] == tileEmpty) {
            Game.Board[at.Row][at.Col] = random() % 2 == 0 ? tileCross : tileCircle;
        }
    }
}

// A board whose every stretch of four or more cells holds both tiles, with
// `holes` cells emptied at random, which may open a stretch again.
void FillDeadPattern(std::mt19937& random, int32_t holes) {
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            Game.Board[r][c] = (c + 2 * r) % 4 < 2 ? tileCross : tileCircle;
        }
    }
    for (int32_t k = 0; k < holes; ++k) {
        Game.Board[random() % Game.SizeY][random() % Game.SizeX] = tileEmpty;
    }
}

// The reading must leave every byte of Game as it was.
class GameUntouched {
public:
    GameUntouched() { std::memcpy(&before_, &Game, sizeof Game); }
    bool Holds() const { return std::memcmp(&before_, &Game, sizeof Game) == 0; }

private:
    TGameState before_;
};

TEST(Threats, MatchTheReferenceOverRandomPositions) {
    std::mt19937 random(2024);
    int32_t seen[4] = {};
    for (const Shape& shape : Shapes(random)) {
        {
            StartEmpty(shape, random() % 2 == 0 ? btCross : btCircle);
            FillClusters(random, shape.Rows * shape.Cols / 2);
            Game.CurrentPlayer = random() % 2;
            static TThreatMap map;
            const GameUntouched untouched;
            FindThreats(map);
            ASSERT_TRUE(untouched.Holds());
            const Grid expected = RefMarks();
            for (int32_t r = 0; r < Game.SizeY; ++r) {
                for (int32_t c = 0; c < Game.SizeX; ++c) {
                    ASSERT_EQ(map.Mark[r][c], expected[r][c])
                        << "cell " << TCellPos{r, c} << " of " << shape.Rows << "x" << shape.Cols
                        << ", lines of " << shape.Connect << "\n"
                        << test::BoardText();
                    ++seen[map.Mark[r][c]];
                }
            }
        }
    }
    // The positions hold every kind of mark, many times.
    for (const int32_t count : seen) EXPECT_GT(count, 50);
}

struct ThreatCase {
    const char* Name;
    test::Picture Tiles;
    int32_t Connect;
    TCellPos Cell;
    int8_t Mark;
};

// Crosses to move in every case (the fixture gives player 0, crosses, the turn
// when the counts are equal).
TEST(Threats, MarkTheKindsOnHandMadeBoards) {
    const ThreatCase cases[] = {
        {"four in a row, fifth completes", {"XXXX.", "OOOO"}, 5, {0, 4}, threatWin},
        {"a gap completes a longer line", {"XX.XXX", "OOO.O.O"}, 5, {0, 2}, threatWin},
        {"the circles' four must be blocked", {"X.X.X.X", "", "OOOO."}, 5, {2, 4}, threatBlock},
        {"own win outranks the block", {"XXXX.", ".OOOO"}, 5, {0, 4}, threatWin},
        {"open three for lines of four", {"", ".XX..", "", "O...O"}, 4, {1, 3}, threatMake},
        {"a closed three is no threat", {"", "OXX..", "", "....O"}, 4, {1, 3}, threatNone},
        {"two open threes crossing", {"X.X", "...", "X.X", "", "O.O.O.O"}, 4, {1, 1}, threatMake},
        // Two closed threes at once: two winning cells, neither line open.
        {"double threat",
         {"...O", "OXX.", "...X", "...X", "", "", "O.....O"},
         4,
         {1, 3},
         threatMake},
        {"one closed three alone",
         {"...O", "OXX.", "...X", "...O", "", "", "O.....X"},
         4,
         {1, 3},
         threatNone},
        {"a full cell has no mark", {"XXXX.", "OOOO"}, 5, {0, 0}, threatNone},
    };
    for (const ThreatCase& c : cases) {
        test::SetUpBoard(
            c.Tiles,
            {.Rows = 16, .Cols = 16, .Connect = c.Connect, .Top = 4, .Left = 4, .ToMove = 0});
        static TThreatMap map;
        FindThreats(map);
        const TCellPos cell{c.Cell.Row + 4, c.Cell.Col + 4};
        EXPECT_EQ(map.Mark[cell.Row][cell.Col], c.Mark) << c.Name << "\n" << test::BoardText();
        EXPECT_EQ(map.Mark[cell.Row][cell.Col], RefMarks()[cell.Row][cell.Col]) << c.Name;
    }
}

TEST(DeadBoard, MatchesTheReferenceOverRandomPositions) {
    std::mt19937 random(77);
    int32_t dead = 0;
    int32_t alive = 0;
    for (const Shape& shape : Shapes(random)) {
        for (const int32_t holes : {0, 1, 3, 8, 20, 60}) {
            StartEmpty(shape, btCross);
            FillDeadPattern(random, holes);
            const GameUntouched untouched;
            const bool answer = BoardIsDead();
            ASSERT_TRUE(untouched.Holds());
            ASSERT_EQ(answer, RefDead()) << shape.Rows << "x" << shape.Cols << ", lines of "
                                         << shape.Connect << ", " << holes << " holes\n"
                                         << test::BoardText();
            ++(answer ? dead : alive);
        }
        StartEmpty(shape, btCross);
        FillClusters(random, shape.Rows * shape.Cols / 2);
        EXPECT_EQ(BoardIsDead(), RefDead());
    }
    EXPECT_GT(dead, 20);
    EXPECT_GT(alive, 20);
}

TEST(DeadBoard, AnEmptyBoardAndOneOpenStretchAreAlive) {
    test::StartGame({.Rows = 16, .Cols = 16, .Connect = 8});
    EXPECT_FALSE(BoardIsDead());
    std::mt19937 random(1);
    FillDeadPattern(random, 0);
    EXPECT_TRUE(BoardIsDead());
    // Eight cells of the last anti-diagonal freed of circles: the crosses could still fill them.
    for (int32_t k = 0; k < 8; ++k) {
        int32_t& cell = Game.Board[8 + k][15 - k];
        if (cell == tileCircle) cell = tileEmpty;
    }
    EXPECT_FALSE(BoardIsDead());
}

}  // namespace
}  // namespace gridmoor
