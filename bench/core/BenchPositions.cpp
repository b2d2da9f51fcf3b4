#include "bench/core/BenchPositions.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <tuple>

#include "ai/ChooseMove.h"
#include "game/GameState.h"
#include "game/Moves.h"
#include "tools/SelfPlay.h"

namespace gridmoor::bench {

namespace {

void ApplyBoard(SelfPlayBoard board) {
    ApplySettings(SelfPlaySettings{board.Rows, board.Cols, board.Connect, btCross, ptCOM1, ptCOM1});
}

// Plays the seeded first-level game until it ends or has `moves` moves.
void PlayFirstLevelGame(unsigned seed, int32_t moves) {
    ClearGame();
    std::srand(seed);
    while (Game.Outcome == goPlaying && Game.MoveCount < moves) {
        const TCellPos cell = ChooseMove(Game.PlayerType[Game.CurrentPlayer]);
        PlaceTile(cell.Row, cell.Col);
    }
}

}  // namespace

void SetUpLattice() {
    ApplySettings(SelfPlaySettings{32, 64, 8, btCross, ptCOM2, ptCOM2});
    ClearGame();
    for (int32_t r = 1; r < Game.SizeY; r += 3) {
        for (int32_t c = 1; c < Game.SizeX; c += 3) PlaceTile(r, c);
    }
}

unsigned LongGameSeed(SelfPlayBoard board) {
    static std::map<std::tuple<int32_t, int32_t, int32_t>, unsigned> found;
    const auto key = std::make_tuple(board.Rows, board.Cols, board.Connect);
    if (const auto it = found.find(key); it != found.end()) return it->second;
    ApplyBoard(board);
    const int32_t wanted = board.Rows * board.Cols * 3 / 4;
    for (unsigned seed = 1; seed <= 10000; ++seed) {
        PlayFirstLevelGame(seed, wanted);
        if (Game.MoveCount == wanted && Game.Outcome == goPlaying) return found[key] = seed;
    }
    throw std::runtime_error("no seeded game lasts three quarters of the board");
}

void SetUpSelfPlayPosition(SelfPlayBoard board, int32_t quarters) {
    const unsigned seed = LongGameSeed(board);
    ApplyBoard(board);
    PlayFirstLevelGame(seed, board.Rows * board.Cols * quarters / 4);
}

}  // namespace gridmoor::bench
