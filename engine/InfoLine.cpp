/*
 * Formats a search result as one line of text, leaving the newline to the caller.
 */
#include "engine/InfoLine.h"

#include <algorithm>

#include "text/CellText.h"

namespace gridmoor {

namespace {

// Past the bound, a score is shown as its distance from SearchWinScore: SearchWinScore - 5 gives
// W5, 5 - SearchWinScore gives L5.
std::string Evaluation(int32_t score) {
    if (score > SearchWinBound) return "W" + std::to_string(SearchWinScore - score);
    if (score < -SearchWinBound) return "L" + std::to_string(SearchWinScore + score);
    return std::to_string(score);
}

}  // namespace

std::string InfoLine(const TSearchResult& result) {
    // Counting at least 1 ms avoids a division by zero: 500 nodes in 0 ms give 500000.
    const int64_t speed = result.Nodes * 1000 / std::max<int64_t>(result.TimeMs, 1);
    std::string line = "MESSAGE depth " + std::to_string(result.Depth) + " ev " +
                       Evaluation(result.Score) + " n " + std::to_string(result.Nodes) + " n/s " +
                       std::to_string(speed) + " tm " + std::to_string(result.TimeMs) + " pv";
    for (int32_t k = 0; k < result.PvLength; ++k)
        line += " " + CellText(result.Pv[k].Col, result.Pv[k].Row);
    return line;
}

}  // namespace gridmoor
