// A copy of the whole game record that puts itself back: for a position that is set up or
// replayed only to be checked, and must leave Game as it was found (or as it was before a
// change that failed). One copy at a time, in static storage, as the record is large.
#pragma once

namespace gridmoor {

class TSavedGame {
public:
    TSavedGame();   // copies Game
    ~TSavedGame();  // puts the copy back, unless Keep() was called
    TSavedGame(const TSavedGame&) = delete;
    TSavedGame& operator=(const TSavedGame&) = delete;

    // Game as it is now stays.
    void Keep() { restore_ = false; }

private:
    bool restore_ = true;
};

}  // namespace gridmoor
