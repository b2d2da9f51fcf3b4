// The PSQ format of the genre's tournament archives and its classic manager:
// "Piskvorky WxH, A:B, h", one move a line "x,y,t" (column and row counted
// from 1, a time in milliseconds), then the footer: the seats' programs, the
// game's end code and any further lines. Played as lines of five, a longer
// line winning too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/GameRecord.h"

namespace gridmoor {

// End codes: a game not over (or saved from a window), one that ended by a
// line or a full board, a loss on time, any other fault.
constexpr int64_t PsqNotOver = -1;
constexpr int64_t PsqNormalEnd = 0;
constexpr int64_t PsqTimeOut = 15;
constexpr int64_t PsqError = -2;

// The classic manager's time level, 1 to 11, whose time a move is nearest to
// `moveMs` (the shorter of two as near).
int64_t PsqTimeLevel(int64_t moveMs);

// The end code a PSQ of the record ends in: its footer's, or else -1 for a
// game that is not over and 0 for one that is.
int64_t PsqEndCode(const TGameRecord& record);

// True when the text's first line is a PSQ header.
bool LooksLikePsq(std::string_view text);

// Parses a PSQ game: its footer in record.Psq, the lines after the end code
// (and past two names before it) in Comments.
TGameRecord ReadPsqText(std::string_view text);

// The record as PSQ: the header with record.Psq's levels and 0 for the first
// seat moving first, the moves, the program names, the end code (PsqEndCode)
// and the comments. Needs a line of five (ERecordError otherwise).
std::string WritePsqText(const TGameRecord& record);

}  // namespace gridmoor
