// The depth the strong level reaches in a turn: each fixed middle game
// searched with the time a manager's turn gives (the time manager's optimum
// and maximum), with a cold table, printing per shape the median depth, the
// main search's nodes a second and all nodes a second.
//
//   gridmoor_bench_depth [TURN_MS...]     (300 and 1000 unless given)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/search/MiddleGames.h"
#include "search/TimeManager.h"

namespace {

using namespace gridmoor;

struct TRun {
    int32_t Depth;
    double MainRate, Rate;
};

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void MeasureTurn(int64_t turnMs) {
    auto position = std::make_unique<TSearchPosition>();
    TSearcher searcher(1);
    TTimeManager time;
    time.SetTurnMs(turnMs);
    for (size_t first = 0; first < std::size(MiddleGames);) {
        const TPositionText& shape = MiddleGames[first];
        std::vector<int32_t> depths;
        std::vector<double> mainRates, rates;
        size_t i = first;
        for (; i < std::size(MiddleGames) && MiddleGames[i].Connect == shape.Connect; ++i) {
            ParsePosition(MiddleGames[i], *position);
            searcher.Clear();
            const TMoveTime move = time.ForMove(shape.Rows * shape.Cols - position->MoveCount);
            const TSearchResult r = searcher.Think(
                *position, TSearchLimits{move.MaximumMs, 0, 0, move.OptimumMs}, nullptr);
            const double seconds = std::max<double>(static_cast<double>(r.TimeMs), 1) / 1000;
            depths.push_back(r.Depth);
            mainRates.push_back(static_cast<double>(r.MainNodes) / seconds);
            rates.push_back(static_cast<double>(r.Nodes) / seconds);
        }
        std::printf("%4lld ms  %2dx%2d lines of %d: depth %d (of", static_cast<long long>(turnMs),
                    shape.Cols, shape.Rows, shape.Connect, Median(depths));
        for (const int32_t d : depths) std::printf(" %d", d);
        std::printf("), main %.0f k nodes/s, all %.0f k nodes/s\n", Median(mainRates) / 1000,
                    Median(rates) / 1000);
        first = i;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int64_t> turns;
    for (int i = 1; i < argc; ++i) turns.push_back(std::atoll(argv[i]));
    if (turns.empty()) turns = {300, 1000};
    for (const int64_t turn : turns) MeasureTurn(turn);
    return 0;
}
