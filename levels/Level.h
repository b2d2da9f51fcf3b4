// The computer levels by name: COM1 and COM2 of the game, and the strong level.
// The settings keep a seat's level as its player type, where a strong seat is a
// COM2 seat; the window adds a flag of its own to tell it from COM2.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gridmoor {

enum class TLevel : int32_t { COM1, COM2, Strong };

// "COM1", "COM2" or "strong", as the command lines spell them.
const char* LevelName(TLevel level);

// The level of a name spelt exactly as LevelName spells it; nothing for any other text.
std::optional<TLevel> ParseLevel(std::string_view name);

// The player type the settings keep for a seat of the level: the strong level's is COM2.
int32_t PlayerTypeOf(TLevel level);

// The level of a computer seat the settings give `playerType`, with the strong flag the window
// keeps beside it: a COM2 seat with the flag is the strong level's; a seat of any type but
// COM1 plays COM2, as ChooseMove reads it.
TLevel LevelOfSeat(int32_t playerType, bool strongFlag = false);

// Whether the strong level plays a seat of any type, human too: a COM2 seat with the flag.
bool IsStrongSeat(int32_t playerType, bool strongFlag);

}  // namespace gridmoor
