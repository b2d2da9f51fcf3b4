// The words a record is written in (seats, tiles, results) and the ranges of
// its settings, shared by the readers, the writers, the replay and the tools.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/GameRecord.h"

namespace gridmoor {

// "human", "COM1", "COM2", or "strong" for a COM2 seat that the strong level plays.
std::string_view SeatWord(int32_t playerType, bool strong = false);
std::string_view TileWord(int32_t beginTile);       // "cross", "circle"
std::string_view ResultWord(TRecordResult result);  // "unfinished", "cross wins", ...

// The word's value, matched without case; false when it is none of them. A strong seat
// is a COM2 seat with `strong` set.
bool ParseSeat(std::string_view word, int32_t& playerType, bool& strong);
bool ParseTile(std::string_view word, int32_t& beginTile);
bool ParseResult(std::string_view words, TRecordResult& result);

// ERecordError on `line` unless low <= value <= high: "rows must be from 16 to 32, not 40",
// naming the value as `written` when that is given.
void CheckRange(std::string_view name, int64_t value, int32_t low, int32_t high, int32_t line,
                std::string_view written = {});

// Every setting, seat and the result of a record in range; ERecordError (line 0) otherwise.
void CheckRecordSettings(const TGameRecord& record);

}  // namespace gridmoor
