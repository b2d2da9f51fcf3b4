/*
 * Searches a fixed list of positions to one depth and adds up the nodes and the time. RunBench
 * turns the text of each position into a TSearchPosition, one object reused throughout, then
 * empties the searcher and lets it think.
 */
#include "search/Bench.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace gridmoor {

namespace {

// Middle games the strong level reached against itself.
constexpr TPositionText Positions[] = {
    {20, 20, 5,
     "8,10 9,8 8,8 8,9 7,9 9,7 6,8 5,7 5,11 10,7 6,10 4,12 7,10 9,10 9,9 7,8 6,7 6,9 12,5 5,10 8,7 "
     "10,8 11,12 8,6"},
    {20, 20, 5, "8,10 9,8 8,8 8,9 7,9 9,7 6,8 5,7 5,11 10,7 6,10 4,12 7,10 9,10 9,9 7,8"},
    {20, 20, 5, "10,10 12,12 9,10 11,10 9,11 11,9 9,12 9,13 11,8 11,13 10,9 8,11"},
    {32, 32, 6,
     "16,16 18,18 18,14 14,18 16,12 16,20 16,14 16,15 18,12 17,13 17,11 15,19 17,21 17,19 15,21 "
     "16,18 17,18 18,20 19,21 16,21 16,19 14,20 18,16 14,16 17,15 15,20 17,20 14,19 14,17 13,21"},
    {32, 64, 8,
     "16,32 16,33 18,34 18,31 14,30 15,31 14,34 20,29 15,34 19,34 18,30 17,31 19,31 12,29 16,28 "
     "15,27 12,32 17,27 19,25 18,23 14,32 17,32 14,31 14,33 10,34 17,33 17,29 11,33 13,33 22,27 "
     "19,30 11,31 24,28 24,29 17,30 15,30"},
    {32, 32, 7,
     "16,16 16,17 18,18 17,17 18,17 18,16 16,18 17,18 17,19 18,19 15,16 15,17 19,17 20,16 15,21 "
     "13,23 19,21 19,16 17,16 21,16 23,16 19,18 20,17 20,21 19,20 22,17 23,18 23,19 22,18 14,17"},
    {16, 16, 4, "8,8 10,10 7,8"},
};

}  // namespace

void ParsePosition(const TPositionText& from, TSearchPosition& to) {
    to.Rows = from.Rows;
    to.Cols = from.Cols;
    to.ConnectLength = from.Connect;
    to.MoveCount = 0;
    int32_t row = 0, col = 0, consumed = 0;
    // %n stores the characters read and is not counted in the result, so 2 means a whole pair.
    // From "8,10 9,8" the first pass takes four characters; the next starts at the blank, which %d
    // skips. The end of the text, or anything but a pair, ends the loop.
    for (const char* p = from.Moves; std::sscanf(p, "%d,%d%n", &row, &col, &consumed) == 2;
         p += consumed)
        to.Add(row, col);
}

TBenchResult RunBench(int32_t depth) {
    const auto start = std::chrono::steady_clock::now();
    auto position = std::make_unique<TSearchPosition>();
    TSearcher searcher(1);
    TBenchResult result;
    for (const TPositionText& p : Positions) {
        ParsePosition(p, *position);
        // Otherwise what one position left behind could change the next one's tree and node count.
        searcher.Clear();
        result.Nodes += searcher.Think(*position, TSearchLimits{0, 0, depth}, nullptr).Nodes;
        ++result.Positions;
    }
    // The clock started before the searcher was made, so set-up and parsing count too.
    result.TimeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    return result;
}

}  // namespace gridmoor
