// Where the parts of a record stood in its text, so that the replay can name
// the line of a move that breaks the rules. Used inside gridmoor_records.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "records/GameRecord.h"

namespace gridmoor {

struct TRecordLines {
    std::vector<int32_t> Moves;  // the line of each move, counted from 1
    int32_t Result = 0;          // the line of the stated result; 0 when none is stated
};

TGameRecord ReadRecordText(std::string_view text, TRecordLines& lines);
TGameRecord ReadPsqText(std::string_view text, TRecordLines& lines);

// Replays the record's moves on Game and gives the result they reach; Game is
// left exactly as it was. ERecordError for a record out of range or a move
// off the board, on a taken cell or after the end, on its line when known.
TRecordResult ReplayedResult(const TGameRecord& record, const TRecordLines* lines);

// As CheckReplay, naming the lines of the text the record was read from.
void CheckReplay(const TGameRecord& record, const TRecordLines& lines);

}  // namespace gridmoor
