/*
 * Builds benchmark positions in Game by placing tiles one after another: a fixed lattice, or a
 * first-level game replayed from its seed. LongGameSeed looks for a seed whose game lasts long
 * enough, and SetUpSelfPlayPosition replays that game up to the wanted fraction. Both replace
 * whatever game Game held.
 */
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
    ApplySettings(TSettings{32, 64, 8, {ptCOM2, ptCOM2}, htNone, btCross});
    ClearGame();
    // 11 rows of 21 tiles. Eight neighbours each would make 1,848 candidates, but row 31 is the
    // last, so its 21 tiles lose three each, leaving 1,785.
    for (int32_t r = 1; r < Game.SizeY; r += 3) {
        for (int32_t c = 1; c < Game.SizeX; c += 3) PlaceTile(r, c);
    }
}

unsigned LongGameSeed(const TSettings& board) {
    static std::map<std::tuple<int32_t, int32_t, int32_t>, unsigned> found;
    const auto key = std::make_tuple(board.SizeY, board.SizeX, board.ConnectLength);
    if (const auto it = found.find(key); it != found.end()) return it->second;
    ApplySettings(board);
    const int32_t wanted = board.SizeY * board.SizeX * 3 / 4;
    for (unsigned seed = 1; seed <= 10000; ++seed) {
        PlayFirstLevelGame(seed, wanted);
        // Both tests are needed, since the last wanted move may itself end the game.
        if (Game.MoveCount == wanted && Game.Outcome == goPlaying) return found[key] = seed;
    }
    throw std::runtime_error("no seeded game lasts three quarters of the board");
}

void SetUpSelfPlayPosition(const TSettings& board, int32_t quarters) {
    const unsigned seed = LongGameSeed(board);
    // Needed again because a remembered seed is returned before LongGameSeed applies the settings.
    ApplySettings(board);
    PlayFirstLevelGame(seed, board.SizeY * board.SizeX * quarters / 4);
}

}  // namespace gridmoor::bench
