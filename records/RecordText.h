// Game records as text: our own format (docs/records.md) and, told apart by
// the start of the text, the tournament archives' PSQ format (PsqText.h) and
// the match managers' SGF (SgfText.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/GameRecord.h"

namespace gridmoor {

// Parses a record of our format; every line must parse and every value be in
// range, or ERecordError names the line. The moves are not replayed here.
TGameRecord ReadRecordText(std::string_view text);

// The record in our format, UTF-8 with LF line ends.
std::string WriteRecordText(const TGameRecord& record);

// Our format, PSQ or SGF, by the start of the text; then checked by replaying
// (Replay.h), so what it returns is a game that can be loaded as it stands.
// An SGF collection gives its first game, or game `game` counted from 1; the
// other formats hold one game.
TGameRecord ReadGameText(std::string_view text);
TGameRecord ReadGameText(std::string_view text, int32_t game);

// "SOURCE, line N: reason" (or "SOURCE: reason" for the record as a whole),
// the text of the error box; SOURCE is a file name or "The clipboard".
std::string RecordErrorText(std::string_view source, const ERecordError& error);

}  // namespace gridmoor
