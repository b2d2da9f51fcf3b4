// A file of tactics positions: the shape, then one position a line with its
// kind, the side to move, its moves in play order and the cells that solve it.
//
//   shape ROWS COLS CONNECT
//   KIND SIDE | ROW,COL ROW,COL ... | ROW,COL ...
//
// KIND is `fours` (the side to move wins by a sequence of fours), `threats` (it
// wins, but not by fours alone) or `defence` (the other side threatens a win;
// only the cells given hold). SIDE is `x` (the first mover) or `o` and agrees
// with the number of moves. `#` starts a comment line. Header only, so that the
// tests read it without the benchmarks' build.
#pragma once

#include <cstdio>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "search/Searcher.h"

namespace gridmoor {

enum class TTacticKind { Fours, Threats, Defence };
inline constexpr const char* TacticKindNames[] = {"fours", "threats", "defence"};
inline constexpr int32_t TacticKinds = 3;

struct TTactic {
    TTacticKind Kind = TTacticKind::Fours;
    std::vector<TSearchMove> Moves;      // in play order, the first mover's first
    std::vector<TSearchMove> Solutions;  // any of them solves it
};

struct TTactics {
    int32_t Rows = 0, Cols = 0, Connect = 0;
    std::vector<TTactic> Positions;
};

// "row,col row,col ..." as moves; false on anything else.
inline bool ParseTacticMoves(const std::string& text, std::vector<TSearchMove>& moves) {
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        int32_t row = 0, col = 0;
        char end = 0;
        if (std::sscanf(word.c_str(), "%d,%d%c", &row, &col, &end) != 2) return false;
        moves.push_back({row, col});
    }
    return true;
}

// One position line; false when it is malformed.
inline bool ParseTactic(const std::string& line, TTactic& tactic) {
    const size_t bar1 = line.find('|'), bar2 = line.find('|', bar1 + 1);
    if (bar1 == std::string::npos || bar2 == std::string::npos) return false;
    std::istringstream head(line.substr(0, bar1));
    std::string kind, side, rest;
    if (!(head >> kind >> side) || (head >> rest)) return false;
    int32_t k = 0;
    while (k < TacticKinds && kind != TacticKindNames[k]) ++k;
    if (k == TacticKinds) return false;
    tactic.Kind = static_cast<TTacticKind>(k);
    tactic.Moves.clear();
    tactic.Solutions.clear();
    if (!ParseTacticMoves(line.substr(bar1 + 1, bar2 - bar1 - 1), tactic.Moves) ||
        !ParseTacticMoves(line.substr(bar2 + 1), tactic.Solutions) || tactic.Solutions.empty())
        return false;
    return side == (tactic.Moves.size() % 2 == 0 ? "x" : "o");
}

// The whole file; on a fault, false and the line's number in error.
inline bool ReadTactics(std::istream& in, TTactics& tactics, std::string& error) {
    std::string line;
    for (int32_t number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        TTactic tactic;
        const bool shape = std::sscanf(line.c_str(), "shape %d %d %d", &tactics.Rows, &tactics.Cols,
                                       &tactics.Connect) == 3;
        if (!shape && !(tactics.Rows > 0 && ParseTactic(line, tactic))) {
            error = "line " + std::to_string(number) + ": " + line;
            return false;
        }
        if (!shape) tactics.Positions.push_back(std::move(tactic));
    }
    return true;
}

inline std::string TacticMovesText(const std::vector<TSearchMove>& moves) {
    std::string text;
    for (const TSearchMove& m : moves)
        text += (text.empty() ? "" : " ") + std::to_string(m.Row) + "," + std::to_string(m.Col);
    return text;
}

inline std::string TacticLine(const TTactic& tactic) {
    return std::string(TacticKindNames[static_cast<int32_t>(tactic.Kind)]) +
           (tactic.Moves.size() % 2 == 0 ? " x | " : " o | ") + TacticMovesText(tactic.Moves) +
           " | " + TacticMovesText(tactic.Solutions);
}

// The position of a tactic on its shape.
inline void TacticPosition(const TTactics& tactics, const TTactic& tactic,
                           TSearchPosition& position) {
    position.Rows = tactics.Rows;
    position.Cols = tactics.Cols;
    position.ConnectLength = tactics.Connect;
    position.MoveCount = 0;
    for (const TSearchMove& m : tactic.Moves) position.Add(m.Row, m.Col);
}

}  // namespace gridmoor
