// The readings the window works out once per position while its View and
// Tools choices are on: the threat marks and the dead-board test, on the
// largest board half played.
#include <benchmark/benchmark.h>

#include "bench/core/BenchPositions.h"
#include "game/DeadBoard.h"
#include "game/Threats.h"

namespace gridmoor::bench {
namespace {

void BM_FindThreats(benchmark::State& state, int32_t quarters) {
    SetUpSelfPlayPosition(Board32x64, quarters);
    static TThreatMap map;
    for (auto _ : state) {
        FindThreats(map);
        benchmark::DoNotOptimize(map.Mark[0][0]);
    }
}
BENCHMARK_CAPTURE(BM_FindThreats, 32x64_L8_quarter, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindThreats, 32x64_L8_three_quarters, 3)->Unit(benchmark::kMicrosecond);

void BM_BoardIsDead(benchmark::State& state, int32_t quarters) {
    SetUpSelfPlayPosition(Board32x64, quarters);
    for (auto _ : state) benchmark::DoNotOptimize(BoardIsDead());
}
BENCHMARK_CAPTURE(BM_BoardIsDead, 32x64_L8_quarter, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BoardIsDead, 32x64_L8_three_quarters, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridmoor::bench
