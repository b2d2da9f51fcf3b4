/*
 * Ties each level to its name and to the player type the settings keep. COM2 and Strong share one
 * player type, so LevelOfSeat needs the flag to get back from it.
 */
#include "levels/Level.h"

#include "game/GameState.h"

namespace gridmoor {

namespace {

// ParseLevel tries just these, so a level left out could never be parsed.
constexpr TLevel Levels[] = {TLevel::COM1, TLevel::COM2, TLevel::Strong};

}  // namespace

const char* LevelName(TLevel level) {
    switch (level) {
        case TLevel::COM1: return "COM1";
        case TLevel::COM2: return "COM2";
        case TLevel::Strong: return "strong";
    }
    return "";  // not a level
}

std::optional<TLevel> ParseLevel(std::string_view name) {
    for (const TLevel level : Levels) {
        if (name == LevelName(level)) return level;
    }
    return std::nullopt;
}

int32_t PlayerTypeOf(TLevel level) { return level == TLevel::COM1 ? ptCOM1 : ptCOM2; }

// With the flag set, ptCOM1 still gives COM1 and ptHuman gives COM2.
TLevel LevelOfSeat(int32_t playerType, bool strongFlag) {
    if (playerType == ptCOM1) return TLevel::COM1;
    return strongFlag && playerType == ptCOM2 ? TLevel::Strong : TLevel::COM2;
}

bool IsStrongSeat(int32_t playerType, bool strongFlag) {
    return LevelOfSeat(playerType, strongFlag) == TLevel::Strong;
}

}  // namespace gridmoor
