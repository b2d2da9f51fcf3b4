// What a monkey run did, counted by kind, for its one-line summary.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace gridmoor::monkey {

// Gathers the counters of one run and turns them into a single line of text. Sent, Answered, Tick
// and Board update their own counters, while the other public fields have no method here and must
// be set directly. Summary only reads, so it can be called at any point, with Join writing out the
// maps and Size the two extreme boards.
struct TMonkeyTally {
    uint32_t Seed = 0;
    std::map<std::string, int64_t> EventsByKind;  // everything sent to a widget
    std::map<std::string, int64_t> BoxesByKind;   // modal windows answered, by window and answer
    std::map<std::string, int64_t>
        TicksByState;  // timer ticks, by the state of the game after them
    int64_t Events = 0;
    int64_t MovesMade = 0;
    int64_t HintsShown = 0;
    int64_t GamesWon = 0;
    int64_t GamesDrawn = 0;
    int64_t InvariantChecks = 0;
    int64_t BoardChanges = 0;  // board sizes set by a confirmed Options dialog
    int32_t SmallestCells = 0, SmallestRows = 0, SmallestCols = 0;
    int32_t LargestCells = 0, LargestRows = 0, LargestCols = 0;
    int64_t PictureChecks = 0;

    void Sent(const std::string& kind) {
        // A kind seen for the first time starts at 0 in the map; raising both counters here keeps
        // Events the sum of the map's counts.
        ++EventsByKind[kind];
        ++Events;
    }
    void Answered(const std::string& box) { ++BoxesByKind[box]; }
    void Tick(const std::string& state) { ++TicksByState[state]; }
    // Leaves BoardChanges alone, so the caller has to count that itself.
    void Board(int32_t rows, int32_t cols) {
        const int32_t cells = rows * cols;
        // Zero cells means no board noted yet, so the first one becomes both extremes. Size is
        // judged by area and ties keep the earlier board: after 16x20, a 20x16 board (also 320
        // cells) changes nothing.
        if (SmallestCells == 0 || cells < SmallestCells) {
            SmallestCells = cells, SmallestRows = rows, SmallestCols = cols;
        }
        if (cells > LargestCells) LargestCells = cells, LargestRows = rows, LargestCols = cols;
    }

    std::string Summary() const {
        std::string line =
            "monkey: seed " + std::to_string(Seed) + ", " + std::to_string(Events) + " events (" +
            Join(EventsByKind) + "); boxes answered (" + Join(BoxesByKind) + "); timer ticks (" +
            Join(TicksByState) + "); " + std::to_string(MovesMade) + " moves, " +
            std::to_string(HintsShown) + " hints, " + std::to_string(GamesWon + GamesDrawn) +
            " games finished (" + std::to_string(GamesWon) + " won, " + std::to_string(GamesDrawn) +
            " drawn), " + std::to_string(BoardChanges) + " board sizes set (" +
            Size(SmallestRows, SmallestCols) + " .. " + Size(LargestRows, LargestCols) +
            " rows x columns), " + std::to_string(InvariantChecks) + " invariant checks, " +
            std::to_string(PictureChecks) + " picture checks";
        return line;
    }

private:
    static std::string Size(int32_t rows, int32_t cols) {
        return std::to_string(rows) + "x" + std::to_string(cols);
    }

    static std::string Join(const std::map<std::string, int64_t>& counts) {
        std::string text;
        // The map iterates in key order, so equal counts give equal text: key 3 and mouse 5 become
        // "key 3, mouse 5".
        for (const auto& [kind, count] : counts) {
            if (!text.empty()) text += ", ";
            text += kind + " " + std::to_string(count);
        }
        return text;
    }
};

}  // namespace gridmoor::monkey
