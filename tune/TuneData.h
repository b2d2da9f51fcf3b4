// Positions of finished games with the game's result, one a line of a text
// file: "rows cols connect result score row,col row,col ...", the moves in
// play order, the result for the side to move (1 a win, 0.5 a draw, 0 a loss)
// and the score the search gave the position. The moves are kept, not any
// counts, so that any evaluation can be worked out again from the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/Searcher.h"

namespace gridmoor {

class TSearchBoard;

struct TTunePosition {
    int32_t Rows = 20;
    int32_t Cols = 20;
    int32_t Connect = 5;
    double Result = 0.5;  // for the side to move: 0, 0.5 or 1
    int32_t Score = 0;    // the search's, for the side to move
    std::vector<TSearchMove> Moves;
};

// The position's line, with its line end.
std::string TuneLine(const TTunePosition& position);

// Every position of a data text; empty lines and lines starting with '#' are
// skipped. A position must keep the search's contract: its size and line
// within the search's bounds, its moves on distinct cells of the board, no move
// completing a line and the board not full. On a fault it returns false with
// "line N: reason" in error; positions then holds the lines before it.
bool ReadTuneData(std::string_view text, std::vector<TTunePosition>& positions, std::string& error);

// Sets the board to the position; the position must be one ReadTuneData takes.
void ReplayPosition(const TTunePosition& position, TSearchBoard& board);

}  // namespace gridmoor
