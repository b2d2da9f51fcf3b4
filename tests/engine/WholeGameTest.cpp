// Whole games against the real pbrain-gridmoor: a scripted opponent (the core's
// COM1, in this process) plays through TURN, and the core judges the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/ChooseMove.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"
#include "tests/engine/EngineProcess.h"
#include "text/CellText.h"

namespace gridmoor {
namespace {

using test::TEngineProcess;

struct TGameCase {
    const char* Name;
    std::vector<std::string> Args;
    std::vector<std::string> Setup;  // sent first; START and RECTSTART answer OK
    int32_t Rows;
    int32_t Cols;
    int32_t Connect;
    bool EngineBegins;
    unsigned OpponentSeed;
};

void PrintTo(const TGameCase& c, std::ostream* out) { *out << c.Name; }

// A cell as the protocol writes it: "x,y".
std::string ProtocolCell(TCellPos cell) { return CellText(cell.Col, cell.Row); }

bool ReadCell(const std::string& text, TCellPos& cell) {
    int x = 0, y = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%d,%d%c", &x, &y, &end) != 2) return false;
    cell = TCellPos{y, x};
    return true;
}

// The first two empty cells in row-major order, as x,y; fewer on a fuller board.
std::vector<std::string> FirstEmptyCells() {
    std::vector<std::string> cells;
    for (int32_t row = 0; row < Game.SizeY && cells.size() < 2; ++row) {
        for (int32_t col = 0; col < Game.SizeX && cells.size() < 2; ++col) {
            if (Game.Board[row][col] == tileEmpty)
                cells.push_back(ProtocolCell(TCellPos{row, col}));
        }
    }
    return cells;
}

class WholeGame : public testing::TestWithParam<TGameCase> {};

TEST_P(WholeGame, IsPlayedToItsEndWithLegalMoves) {
    const TGameCase& c = GetParam();
    StoreSettings(TSettings{c.Rows, c.Cols, c.Connect, {ptCOM1, ptCOM1}, htNone, btCross});
    ClearGame();
    std::srand(c.OpponentSeed);

    TEngineProcess engine(PBRAIN_PROGRAM, c.Args);
    for (const std::string& line : c.Setup) {
        if (line.starts_with("INFO"))
            engine.SendLine(line);
        else
            ASSERT_EQ(engine.Ask(line), "OK") << line;
    }

    std::string reply = c.EngineBegins ? engine.Ask("BEGIN") : "";
    for (int32_t ply = 0; ply <= c.Rows * c.Cols; ++ply) {
        if (!c.EngineBegins && ply == 0) {
            // the opponent moves first
        } else if (Game.Outcome != goPlaying) {
            // The opponent's TURN ended the game: the answer is a free cell, placed nowhere.
            const std::vector<std::string> free = FirstEmptyCells();
            EXPECT_EQ(reply, free.empty() ? "ERROR the game is over: the board is full" : free[0]);
            break;
        } else {
            TCellPos cell{};
            ASSERT_TRUE(ReadCell(reply, cell)) << "ply " << ply << ": " << reply;
            ASSERT_TRUE(IsInside(cell.Row, cell.Col)) << reply;
            ASSERT_EQ(Game.Board[cell.Row][cell.Col], tileEmpty) << reply;
            PlaceTile(cell.Row, cell.Col);
            if (Game.Outcome != goPlaying) {
                // The engine's move ended it; a TURN after the end gets the
                // next free cell.
                const std::vector<std::string> free = FirstEmptyCells();
                if (!free.empty()) {
                    const std::string next =
                        free.size() > 1 ? free[1] : "ERROR the game is over: the board is full";
                    EXPECT_EQ(engine.Ask("TURN " + free[0]), next);
                }
                break;
            }
        }
        const TCellPos opponent = ChooseMove(ptCOM1);
        PlaceTile(opponent.Row, opponent.Col);
        reply = engine.Ask("TURN " + ProtocolCell(opponent));
    }
    ASSERT_NE(Game.Outcome, goPlaying) << "the game did not end";
    const bool engineWon = Game.Outcome == goWon && (Game.MoveCount % 2 == 1) == c.EngineBegins;
    std::printf("%s: %s after %d moves\n", c.Name,
                Game.Outcome == goDrawn ? "draw"
                : engineWon             ? "the engine won"
                                        : "the opponent won",
                Game.MoveCount);
}

const TGameCase Games[] = {
    {"Freestyle20EngineFirst", {"--seed", "5"}, {"INFO rule 0", "START 20"}, 20, 20, 5, true, 1},
    {"Freestyle20OpponentFirst", {"--seed", "6"}, {"START 20", "INFO rule 0"}, 20, 20, 5, false, 2},
    {"Freestyle20Com1", {"--level", "COM1", "--seed", "7"}, {"START 20"}, 20, 20, 5, true, 3},
    {"Rect64x32Connect7",
     {"--seed", "8"},
     {"INFO connect 7", "RECTSTART 64,32"},
     32,
     64,
     7,
     false,
     4},
    {"Rect64x32Connect7Com1",
     {"--level", "COM1", "--seed", "9"},
     {"INFO connect 7", "RECTSTART 64,32", "INFO timeout_turn 1000"},
     32,
     64,
     7,
     true,
     5},
};

INSTANTIATE_TEST_SUITE_P(Engine, WholeGame, testing::ValuesIn(Games),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gridmoor
