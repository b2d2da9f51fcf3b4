// The genre's opening lists: one opening a line, its stones first mover first,
// in the offset form "dx,dy, dx,dy, ..." (offsets from the centre cell, as
// tournament opening lists give them) or the pos form "h8i9j7" (a letter for
// the column, a number from 1 at the top for the row). The first line tells
// the form.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/GameState.h"

namespace gridmoor {

enum class TOpeningForm : int32_t { NoList, Offsets, Positions };

// The form the text's first line is in; NoList for a record or anything else.
TOpeningForm OpeningListForm(std::string_view text);

// Every line but blank ones is one opening for a board of sizeY rows and sizeX
// columns, played to lines of `connect`: replayed through the rules, it must
// leave the game going. ERecordError names the first line that is not.
std::vector<std::vector<TCellPos>> ReadOpeningList(std::string_view text, int32_t sizeY,
                                                   int32_t sizeX, int32_t connect);

}  // namespace gridmoor
