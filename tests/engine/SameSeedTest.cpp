// The same seed and level give the same moves as gridmoor-selfplay. Self-play
// draws for both seats from one stream, so one engine process answers for both
// seats: before each ply it gets the game so far as a BOARD, the side to move
// as its own tiles. Placing tiles draws nothing, so the engine's stream is the
// self-play game's, and every move must be the one self-play made.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "tests/engine/EngineProcess.h"
#include "tests/support/TempFolder.h"

namespace gridmoor {
namespace {

using test::TEngineProcess;

struct TSameSeedCase {
    const char* Name;
    const char* LinkName;  // started through a link of this name, or as pbrain-gridmoor
    std::vector<std::string> Args;
    const char* Level;
    int32_t Rows;
    int32_t Cols;
    int32_t Connect;
    unsigned Seed;
};

void PrintTo(const TSameSeedCase& c, std::ostream* out) { *out << c.Name; }

// The moves of one self-play game, as the engine writes them: "x,y".
std::vector<std::string> SelfPlayMoves(const TSameSeedCase& c) {
    TEngineProcess selfPlay(
        SELFPLAY_PROGRAM, {"--rows", std::to_string(c.Rows), "--cols", std::to_string(c.Cols),
                           "--connect", std::to_string(c.Connect), "--p0", c.Level, "--p1", c.Level,
                           "--seed", std::to_string(c.Seed), "--moves"});
    std::vector<std::string> moves;
    while (const auto line = selfPlay.ReadLine()) {
        int row = 0, col = 0;
        if (std::sscanf(line->c_str(), "%d,%d", &row, &col) == 2)
            moves.push_back(std::to_string(col) + "," + std::to_string(row));
    }
    return moves;
}

// BOARD with the first `count` moves, the side to move as the engine's tiles.
std::string BoardOf(const std::vector<std::string>& moves, size_t count) {
    std::string text = "BOARD\n";
    for (size_t i = 0; i < count; ++i) {
        text += moves[i] + ((i % 2 == count % 2) ? ",1\n" : ",2\n");
    }
    return text + "DONE\n";
}

class SameSeed : public testing::TestWithParam<TSameSeedCase> {};

TEST_P(SameSeed, EveryMoveOfASelfPlayGame) {
    const TSameSeedCase& c = GetParam();
    const std::vector<std::string> moves = SelfPlayMoves(c);
    ASSERT_GE(moves.size(), static_cast<size_t>(2 * c.Connect - 1)) << "no self-play game read";

    const test::TempFolder folder;
    std::string program = PBRAIN_PROGRAM;
    if (c.LinkName != nullptr) {
        program = folder.File(c.LinkName);
        std::filesystem::create_symlink(PBRAIN_PROGRAM, program);
    }
    std::vector<std::string> args = c.Args;
    args.insert(args.end(), {"--seed", std::to_string(c.Seed)});
    TEngineProcess engine(program, args);
    engine.SendLine("INFO connect " + std::to_string(c.Connect));
    const std::string start =
        c.Rows == c.Cols ? "START " + std::to_string(c.Rows)
                         : "RECTSTART " + std::to_string(c.Cols) + "," + std::to_string(c.Rows);
    ASSERT_EQ(engine.Ask(start), "OK");

    ASSERT_EQ(engine.Ask("BEGIN"), moves[0]) << "the first move on the empty board";
    for (size_t ply = 1; ply < moves.size(); ++ply) {
        engine.Send(BoardOf(moves, ply));
        ASSERT_EQ(engine.ReadLine(), moves[ply]) << "ply " << ply << " of " << moves.size();
    }
}

const TSameSeedCase Cases[] = {
    {"Com2On20x20ByOption", nullptr, {"--level", "COM2"}, "COM2", 20, 20, 5, 11},
    {"Com1On20x20ByOption", nullptr, {"--level", "COM1"}, "COM1", 20, 20, 5, 12},
    {"Com1On20x20ByName", "pbrain-gridmoor-com1", {}, "COM1", 20, 20, 5, 13},
    {"Com2On64x32Connect7ByName", "pbrain-gridmoor-com2", {}, "COM2", 32, 64, 7, 14},
    {"Com1On16x40Connect4", nullptr, {"--level", "COM1"}, "COM1", 16, 40, 4, 15},
};

INSTANTIATE_TEST_SUITE_P(Engine, SameSeed, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace gridmoor
