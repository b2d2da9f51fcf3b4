// A placement and its take-back, the step every trial move of the move choice costs.
#include <benchmark/benchmark.h>

#include "ai/Score.h"
#include "bench/core/BenchPositions.h"
#include "game/GameState.h"
#include "game/Moves.h"

namespace gridmoor::bench {
namespace {

// On the lattice position, cycling through its candidate cells.
void BM_PlaceAndTakeBack(benchmark::State& state) {
    SetUpLattice();
    static TCellPos cells[CandidateCapacity];
    int32_t count = 0;
    ListCandidates(cells, count);
    int32_t next = 0;
    for (auto _ : state) {
        PlaceTile(cells[next].Row, cells[next].Col);
        TakeBack();
        benchmark::DoNotOptimize(Game.LastMaxRun);
        next = next + 1 == count ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaceAndTakeBack);

}  // namespace
}  // namespace gridmoor::bench
