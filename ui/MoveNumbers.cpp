#include "ui/MoveNumbers.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "game/GameState.h"
#include "ui/TilePictures.h"

namespace gridmoor {

namespace {

constexpr int DigitWidth = 3;
constexpr int DigitHeight = 5;
constexpr int Gap = 1;
constexpr int BoxTop = 5;  // the box holds the digits with a pixel to spare above and below
constexpr int BoxHeight = DigitHeight + 2;
constexpr int Inside = TileSize - 1;  // the cell's face right of and below its grey edge

// Each digit's rows, the top one first, as three bits, the leftmost high.
constexpr uint8_t Glyphs[10][DigitHeight] = {
    {07, 05, 05, 05, 07}, {02, 06, 02, 02, 07}, {07, 01, 07, 04, 07}, {07, 01, 07, 01, 07},
    {05, 05, 07, 01, 01}, {07, 04, 07, 01, 07}, {07, 04, 07, 05, 07}, {07, 01, 01, 01, 01},
    {07, 05, 07, 05, 07}, {07, 05, 07, 01, 07},
};

void DrawDigit(QPainter& canvas, int x, int y, int digit) {
    for (int row = 0; row < DigitHeight; ++row) {
        for (int col = 0; col < DigitWidth; ++col) {
            if (Glyphs[digit][row] & (4 >> col)) canvas.fillRect(x + col, y + row, 1, 1, Qt::black);
        }
    }
}

void DrawNumber(QPainter& canvas, TCellPos cell, int number) {
    char digits[8];
    int count = 0;
    for (int rest = number; rest > 0 && count < 4; rest /= 10) digits[count++] = char(rest % 10);
    const int textWidth = count * (DigitWidth + Gap) - Gap;
    const int boxWidth = std::min(textWidth + 2, Inside);
    const int boxX = cell.Col * TileSize + 1 + (Inside - boxWidth) / 2;
    const int y = cell.Row * TileSize + BoxTop;
    canvas.fillRect(boxX, y, boxWidth, BoxHeight, Qt::white);
    const int textX = boxX + (boxWidth - textWidth) / 2;
    for (int i = 0; i < count; ++i) {
        DrawDigit(canvas, textX + i * (DigitWidth + Gap), y + 1, digits[count - 1 - i]);
    }
}

}  // namespace

void PaintMoveNumbers(QPainter& canvas) {
    for (int32_t i = 0; i < Game.MoveCount; ++i) DrawNumber(canvas, Game.Moves[i], i + 1);
}

}  // namespace gridmoor
