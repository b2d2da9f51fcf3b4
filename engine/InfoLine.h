// The line a manager shows of the strong level's thinking, in the form the genre's engines
// send their searches in: "MESSAGE depth 9 ev 37 n 120345 n/s 801000 tm 150 pv 10,9 11,10",
// a forced win or loss as "ev W7" or "ev L8" (every stone placed from now, both sides', up
// to the one that makes the line), the cells in the protocol's x,y.
#pragma once

#include <string>

#include "search/Searcher.h"

namespace gridmoor {

std::string InfoLine(const TSearchResult& result);

}  // namespace gridmoor
