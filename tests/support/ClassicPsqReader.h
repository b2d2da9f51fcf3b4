// Reads a PSQ text the way the genre's classic manager opens a file, with
// stdio's scanning and in its order: the header's five numbers (h must be 0 or
// 1), then moves while a line scans as at least "x,y", then one line for each
// seat's program. A scan that stops inside a line leaves the rest of that line
// for the next read, as stdio does; everything after the two seat lines is
// never read. For tests that our files read right in that manager.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace gridmoor::test {

struct TClassicPsq {
    bool IsPsq = false;  // the header scanned, with h 0 or 1
    int Width = 0;
    int Height = 0;
    int Levels[2] = {0, 0};  // seat A's and seat B's: 0 a person, else the time level + 1
    int SecondBegins = 0;
    std::vector<std::array<int, 2>> Moves;  // x, y, counted from 1
    // What the manager read as each seat's program line: "homo-..." a person,
    // "" no change, anything else the program file it would start.
    std::vector<std::string> SeatLines;
};

inline TClassicPsq ReadAsClassicManager(std::string text) {
    TClassicPsq psq;
    FILE* file = ::fmemopen(text.data(), text.size(), "r");
    if (file == nullptr) return psq;
    psq.IsPsq = std::fscanf(file, "Piskvorky %dx%d, %d:%d, %d\n", &psq.Width, &psq.Height,
                            &psq.Levels[0], &psq.Levels[1], &psq.SecondBegins) == 5 &&
                (psq.SecondBegins == 0 || psq.SecondBegins == 1);
    if (psq.IsPsq) {
        int x = 0, y = 0, t = 0;
        while (std::fscanf(file, "\n%d,%d,%d", &x, &y, &t) >= 2) psq.Moves.push_back({x, y});
        for (int seat = 0; seat < 2; ++seat) {
            char line[512] = "";
            if (std::fgets(line, sizeof line, file) == nullptr) line[0] = '\0';
            std::string read = line;
            if (!read.empty() && read.back() == '\n') read.pop_back();
            psq.SeatLines.push_back(read);
        }
    }
    std::fclose(file);
    return psq;
}

}  // namespace gridmoor::test
