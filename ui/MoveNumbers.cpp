#include "ui/MoveNumbers.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "game/GameState.h"
#include "ui/PixelDigits.h"
#include "ui/TilePictures.h"

namespace gridmoor {

namespace {

constexpr int BoxTop = 5;  // the box holds the digits with a pixel to spare above and below
constexpr int BoxHeight = DigitHeight + 2;
constexpr int Inside = TileSize - 1;  // the cell's face right of and below its grey edge

static_assert(MaxMoves <= 9999, "a move number has at most four digits");

void DrawNumber(QPainter& canvas, TCellPos cell, int number) {
    const int textWidth = DigitsWidth(number);
    const int boxWidth = std::min(textWidth + 2, Inside);
    const int boxX = cell.Col * TileSize + 1 + (Inside - boxWidth) / 2;
    const int y = cell.Row * TileSize + BoxTop;
    canvas.fillRect(boxX, y, boxWidth, BoxHeight, Qt::white);
    DrawDigits(canvas, boxX + (boxWidth - textWidth) / 2, y + 1, number);
}

}  // namespace

void PaintMoveNumbers(QPainter& canvas) {
    for (int32_t i = 0; i < Game.MoveCount; ++i) DrawNumber(canvas, Game.Moves[i], i + 1);
}

}  // namespace gridmoor
