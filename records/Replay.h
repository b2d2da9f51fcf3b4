// Records against the rules: a record is replayed through PlaceTile, and a
// game in progress is taken into a record.
#pragma once

#include <string_view>

#include "records/GameRecord.h"

namespace gridmoor {

// Replays the record on a scratch game and compares the result it states with
// the real one; every move must be on the board, on an empty cell, and before
// the end of the game. Game is left exactly as it was found.
void CheckReplay(const TGameRecord& record);

// Makes the record's game the game in Game: its board size, line length and
// beginning tile (the other settings are kept), a cleared game, and its moves
// through PlaceTile, replayed once. A record that CheckReplay refuses raises its
// ERecordError and leaves Game as it was.
void LoadRecord(const TGameRecord& record);

// Reads a record, a PSQ game or an SGF collection's first game (as ReadGameText)
// and loads it (as LoadRecord), replaying it once; the error names the line of
// the text. Gives the record read.
TGameRecord LoadGameText(std::string_view text);
// The same for game `game` of an SGF collection, counted from 1.
TGameRecord LoadGameText(std::string_view text, int32_t game);

// The game in Game now, as a record: its settings, seats, moves and result.
TGameRecord RecordOfGame();

}  // namespace gridmoor
