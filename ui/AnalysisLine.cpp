#include "ui/AnalysisLine.h"

#include <QColor>
#include <QPainter>

#include "ui/TilePictures.h"

namespace gridmoor {

TAnalysisLine AnalysisLine;

namespace {

constexpr int BoxLeft = 11;  // the box's corner in the cell; it reaches the cell's edge
constexpr int BoxTop = 9;
constexpr int BoxWidth = TileSize - BoxLeft;
constexpr int BoxHeight = TileSize - BoxTop;

// The digits 1 to 5, three pixels wide and five high, each row's leftmost pixel high.
constexpr uint8_t Digits[AnalysisLineMax][5] = {
    {02, 06, 02, 02, 07}, {07, 01, 07, 04, 07}, {07, 01, 07, 01, 07},
    {05, 05, 07, 01, 01}, {07, 04, 07, 01, 07},
};

void DrawMark(QPainter& canvas, TCellPos cell, int32_t place) {
    const int x = cell.Col * TileSize + BoxLeft;
    const int y = cell.Row * TileSize + BoxTop;
    canvas.fillRect(x, y, BoxWidth, BoxHeight, QColor::fromRgb(AnalysisMarkColour));
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (Digits[place - 1][row] & (4 >> col)) {
                canvas.fillRect(x + 1 + col, y + 1 + row, 1, 1, Qt::white);
            }
        }
    }
}

}  // namespace

int32_t AnalysisPlace(TCellPos cell) {
    for (int32_t i = 0; i < AnalysisLine.Length; ++i) {
        if (AnalysisLine.Cells[i] == cell) return i + 1;
    }
    return 0;
}

void PaintAnalysisLine(QPainter& canvas) {
    for (int32_t i = 0; i < AnalysisLine.Length; ++i)
        DrawMark(canvas, AnalysisLine.Cells[i], i + 1);
}

}  // namespace gridmoor
