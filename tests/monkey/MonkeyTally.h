// What a monkey run did, counted by kind, for its one-line summary.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace gridmoor::monkey {

struct TMonkeyTally {
    uint32_t Seed = 0;
    std::map<std::string, int64_t> EventsByKind;  // everything sent to a widget
    std::map<std::string, int64_t> BoxesByKind;   // modal windows answered, by window and answer
    std::map<std::string, int64_t> TicksByState;  // timer ticks, by the state of the game after them
    int64_t Events = 0;
    int64_t MovesMade = 0;
    int64_t HintsShown = 0;
    int64_t GamesWon = 0;
    int64_t GamesDrawn = 0;
    int64_t InvariantChecks = 0;
    int64_t PictureChecks = 0;

    void Sent(const std::string& kind) {
        ++EventsByKind[kind];
        ++Events;
    }
    void Answered(const std::string& box) { ++BoxesByKind[box]; }
    void Tick(const std::string& state) { ++TicksByState[state]; }

    std::string Summary() const {
        std::string line = "monkey: seed " + std::to_string(Seed) + ", " + std::to_string(Events) +
                           " events (" + Join(EventsByKind) + "); boxes answered (" +
                           Join(BoxesByKind) + "); timer ticks (" + Join(TicksByState) + "); " + std::to_string(MovesMade) + " moves, " + std::to_string(HintsShown) + " hints, " +
                           std::to_string(GamesWon + GamesDrawn) + " games finished (" +
                           std::to_string(GamesWon) + " won, " + std::to_string(GamesDrawn) +
                           " drawn), " + std::to_string(InvariantChecks) + " invariant checks, " +
                           std::to_string(PictureChecks) + " picture checks";
        return line;
    }

private:
    static std::string Join(const std::map<std::string, int64_t>& counts) {
        std::string text;
        for (const auto& [kind, count] : counts) {
            if (!text.empty()) text += ", ";
            text += kind + " " + std::to_string(count);
        }
        return text;
    }
};

}  // namespace gridmoor::monkey
