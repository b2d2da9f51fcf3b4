// The strong level's reason in words, for the window's hint and anyone else who shows what
// it thinks: "Strong: wins by fours in 7 moves", "Strong: stops Circle's win by fours",
// "Strong: Cross is ahead (depth 9)". Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ai/MoveReason.h"

namespace gridmoor {

// Scores within this of 0 are "even": less than one cell of an open three is worth to the
// evaluation, and about what having the move is worth in a quiet position, where the side
// to move's lines count six eighths and the other's five.
constexpr int32_t StrongEvenBand = 50;

// What a strong reason (StrongReason of a search result) says, seen from reason.Player, the
// side to move, named `mover`, the other side `other`. A win or loss counts its moves as
// every stone placed from now, both sides', up to the one that makes the line.
std::string StrongWords(const TMoveReason& reason, std::string_view mover, std::string_view other);

// The same finding as a verdict in a list of positions, its subject always named: "Cross wins
// by fours in 7 moves", "Cross stops Circle's win by fours", "Circle is ahead (depth 9)".
std::string StrongVerdict(const TMoveReason& reason, std::string_view mover,
                          std::string_view other);

}  // namespace gridmoor
