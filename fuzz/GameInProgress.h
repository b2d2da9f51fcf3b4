// The game in progress that the record readers' targets hand to a reader, which
// must leave it as it found it, and the count of lines that a refusal's line
// number stays within.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "game/GameState.h"
#include "game/Moves.h"
#include "game/Settings.h"

namespace gridmoor::fuzz {

inline TGameState Before;

inline void StartGameInProgress() {
    StoreSettings(TSettings{20, 30, 5, {ptCOM1, ptHuman}, htCOM2, btCircle});
    ClearGame();
    PlaceTile(3, 4);
    PlaceTile(5, 6);
    PlaceTile(3, 5);
    std::memcpy(&Before, &Game, sizeof Game);
}

inline bool GameUnchanged() { return std::memcmp(&Before, &Game, sizeof Game) == 0; }

inline void RestoreGameInProgress() { std::memcpy(&Game, &Before, sizeof Game); }

// Lines as the readers count them: LF, CR LF and a lone CR each end one.
inline int64_t LineCount(std::string_view text) {
    int64_t lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        lines += (text[i] == '\n' || text[i] == '\r') && !crlf;
    }
    return lines;
}

}  // namespace gridmoor::fuzz
