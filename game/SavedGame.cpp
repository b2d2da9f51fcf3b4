/*
 * Keeps a byte copy of Game in one static slot, which InUse guards because a nested copy would
 * overwrite it.
 */
#include "game/SavedGame.h"

#include <cassert>
#include <cstring>

#include "game/GameState.h"

namespace gridmoor {

namespace {

TGameState Saved;
bool InUse = false;

}  // namespace

TSavedGame::TSavedGame() {
    assert(!InUse && "one saved game at a time");
    InUse = true;
    std::memcpy(&Saved, &Game, sizeof Game);  // byte for byte, padding too
}

TSavedGame::~TSavedGame() {
    // Keep() skips only the copy back; the slot is freed either way.
    if (restore_) std::memcpy(&Game, &Saved, sizeof Game);
    InUse = false;
}

}  // namespace gridmoor
