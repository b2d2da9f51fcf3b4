// The analysis's best line as the board shows it: the cells of its first
// moves, the move to play first. Drawn over the board and named in the
// cells' accessible names; empty while no analysis is shown.
#pragma once

#include <cstdint>

#include "game/GameState.h"

class QPainter;

namespace gridmoor {

constexpr int32_t AnalysisLineMax = 5;

struct TAnalysisLine {
    int32_t Length = 0;
    TCellPos Cells[AnalysisLineMax] = {};
};

extern TAnalysisLine AnalysisLine;

// The place of `cell` in the line shown, counted from 1; 0 when it has none.
int32_t AnalysisPlace(TCellPos cell);

// The line's marks: on each of its cells, its place in a small teal box in the cell's
// lower right-hand corner, clear of the threat marks' middle, in board-picture pixels.
void PaintAnalysisLine(QPainter& canvas);

// The mark's colour, which no tile, marker, threat mark or cursor uses.
constexpr uint32_t AnalysisMarkColour = 0xff007070;

}  // namespace gridmoor
