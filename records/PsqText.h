// The PSQ format of the genre's tournament archives: "Piskvorky WxH, X:Y, N",
// then one move per line "x,y,t" (column and row counted from 1, a time in
// milliseconds), then player names and a rule line. Played as lines of five,
// a longer line winning too.
#pragma once

#include <string>
#include <string_view>

#include "records/GameRecord.h"

namespace gridmoor {

// True when the text's first line is a PSQ header.
bool LooksLikePsq(std::string_view text);

// Parses a PSQ game; the lines after the moves are kept in Comments.
TGameRecord ReadPsqText(std::string_view text);

// The record as PSQ; needs a line of five (ERecordError otherwise).
std::string WritePsqText(const TGameRecord& record);

}  // namespace gridmoor
