// The replies of an engine as the referee reads them.
#pragma once

#include <optional>
#include <string_view>

#include "game/GameState.h"

namespace gridmoor {

// "x,y" (column, row, counted from 0), blanks allowed around each number; nothing otherwise.
std::optional<TCellPos> ParseMoveReply(std::string_view line);

// Lines an engine may send at any time that are no reply: MESSAGE and DEBUG lines.
bool IsChatter(std::string_view line);

}  // namespace gridmoor
