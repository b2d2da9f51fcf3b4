// The move choice of both levels on large positions, and a whole game
// between two second-level players.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "ai/ChooseMove.h"
#include "ai/Score.h"
#include "bench/core/BenchPositions.h"
#include "game/GameState.h"
#include "tools/SelfPlay.h"

namespace gridmoor::bench {
namespace {

// Every iteration starts the generator afresh, so each does the same work.
void ChooseRepeatedly(benchmark::State& state, int32_t level) {
    // ChooseMove hands the position back as it found it, so the iterations need no new set-up
    // between them.
    for (auto _ : state) {
        std::srand(1);
        benchmark::DoNotOptimize(ChooseMove(level));
    }
    state.counters["tiles"] = Game.MoveCount;
    // 1 when the choice drew a random number (a random or searched cell), 0 when a tactic decided.
    std::srand(1);
    ChooseMove(level);
    // If ChooseMove drew nothing, this is the first number after srand(1) and equals the one drawn
    // below from the same seed; otherwise it is a later number of the sequence.
    const int next = std::rand();
    std::srand(1);
    state.counters["drew"] = next != std::rand();
}

void BM_ChooseMoveLattice(benchmark::State& state, int32_t level) {
    SetUpLattice();
    // Static, so that the 4,096 cells do not lie on the stack.
    static TCellPos cells[CandidateCapacity];
    int32_t count = 0;
    ListCandidates(cells, count);
    state.counters["candidates"] = count;
    ChooseRepeatedly(state, level);
}
// Lattice tiles stand three apart, so a trial tile makes a line of 2 at most. With lines of 8 no
// tactic applies: COM1 goes on to its random pick and COM2 to its search.
BENCHMARK_CAPTURE(BM_ChooseMoveLattice, COM1, ptCOM1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChooseMoveLattice, COM2, ptCOM2)->Unit(benchmark::kMillisecond);

void BM_ChooseMoveSelfPlay(benchmark::State& state, int32_t level, TSettings board,
                           int32_t quarters) {
    SetUpSelfPlayPosition(board, quarters);
    // ChooseMove needs a game in play, so a finished one is reported as an error instead of being
    // measured.
    if (Game.Outcome != goPlaying) {
        state.SkipWithError("the seeded game ended before this position");
        return;
    }
    // The set-up above has already stored this seed, so the call only looks it up. A fresh search
    // would play other games over the position about to be measured.
    state.counters["seed"] = LongGameSeed(board);
    ChooseRepeatedly(state, level);
}
// The last argument counts quarters of the board: on 32x32, 1, 2 and 3 stand for 256, 512 and 768
// moves.
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM1_32x32_L6_quarter, ptCOM1, Board32x32, 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM1_32x32_L6_half, ptCOM1, Board32x32, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM1_32x32_L6_three_quarters, ptCOM1, Board32x32, 3)
    ->Unit(benchmark::kMicrosecond);
// The level here is only that of the measured choice. The position still comes from the COM1 game
// of the board, so both levels are timed on the same tiles.
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM2_32x32_L6_quarter, ptCOM2, Board32x32, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM2_32x32_L6_half, ptCOM2, Board32x32, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM2_32x32_L6_three_quarters, ptCOM2, Board32x32, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM1_32x64_L8_quarter, ptCOM1, Board32x64, 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM1_32x64_L8_half, ptCOM1, Board32x64, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM1_32x64_L8_three_quarters, ptCOM1, Board32x64, 3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM2_32x64_L8_quarter, ptCOM2, Board32x64, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM2_32x64_L8_half, ptCOM2, Board32x64, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseMoveSelfPlay, COM2_32x64_L8_three_quarters, ptCOM2, Board32x64, 3)
    ->Unit(benchmark::kMillisecond);

void BM_WholeSecondLevelGame(benchmark::State& state) {
    ApplySettings(TSettings{32, 64, 8, {ptCOM2, ptCOM2}, htNone, btCross});
    for (auto _ : state) {
        // The second level draws its first cell and its choice among equal scores from this
        // generator, so a fixed seed repeats the same draws in each iteration.
        std::srand(11);
        const SelfPlayResult result = PlaySelfPlayGame();
        benchmark::DoNotOptimize(result.Hash);
        state.counters["moves"] = result.Moves;
    }
}
// A fixed count of three keeps the library from choosing its own number of iterations, and the
// time reported is wall-clock time.
BENCHMARK(BM_WholeSecondLevelGame)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridmoor::bench
