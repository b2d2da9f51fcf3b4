// The strong level's search on middle games it reached against itself: nodes a
// second and the table's hit rate, under a node limit so every run searches
// the same tree.
#include <benchmark/benchmark.h>

#include <memory>

#include "search/Searcher.h"

namespace gridmoor {
namespace {

// A middle game: the strong level against itself, two plies deep, for plies moves.
std::unique_ptr<TSearchPosition> MiddleGame(int32_t rows, int32_t cols, int32_t connect,
                                            int32_t plies) {
    auto position = std::make_unique<TSearchPosition>();
    position->Rows = rows;
    position->Cols = cols;
    position->ConnectLength = connect;
    position->Add(rows / 2, cols / 2);
    TSearcher searcher(11);
    for (int32_t i = 1; i < plies; ++i) {
        const TSearchResult result = searcher.Think(*position, TSearchLimits{0, 0, 2}, nullptr);
        if (result.Score > SearchWinBound || result.Score < -SearchWinBound) break;
        position->Add(result.Move.Row, result.Move.Col);
    }
    return position;
}

// 24 moves of a game between two versions of the strong level on 20x20 lines
// of five, still open: quick self-play decides lines of five too soon.
std::unique_ptr<TSearchPosition> Recorded20x20() {
    static constexpr TSearchMove Moves[] = {{8, 10}, {9, 8},  {8, 8},  {8, 9},  {7, 9},   {9, 7},
                                            {6, 8},  {5, 7},  {5, 11}, {10, 7}, {6, 10},  {4, 12},
                                            {7, 10}, {9, 10}, {9, 9},  {7, 8},  {6, 7},   {6, 9},
                                            {12, 5}, {5, 10}, {8, 7},  {10, 8}, {11, 12}, {8, 6}};
    auto position = std::make_unique<TSearchPosition>();
    for (const TSearchMove& m : Moves) position->Add(m.Row, m.Col);
    return position;
}

void SearchMiddleGame(benchmark::State& state, int32_t rows, int32_t cols, int32_t connect) {
    const auto position = connect == 5 ? Recorded20x20() : MiddleGame(rows, cols, connect, 24);
    TSearcher searcher(3);
    int64_t nodes = 0, probes = 0, hits = 0;
    for (auto _ : state) {
        searcher.Clear();
        const TSearchResult result =
            searcher.Think(*position, TSearchLimits{0, 200000, 0}, nullptr);
        nodes += result.Nodes;
        probes += result.TableProbes;
        hits += result.TableHits;
        benchmark::DoNotOptimize(result.Move);
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["hit rate"] =
        probes > 0 ? static_cast<double>(hits) / static_cast<double>(probes) : 0;
    state.counters["stones"] = position->MoveCount;
}

BENCHMARK_CAPTURE(SearchMiddleGame, Board20x20Lines5, 20, 20, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchMiddleGame, Board64x32Lines8, 32, 64, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchMiddleGame, Board32x32Lines6, 32, 32, 6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridmoor
