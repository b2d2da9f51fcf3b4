// The whole-pixel factor the board is shown at on screen. The board picture,
// Game's MouseX and MouseY and every rule stay in board-picture pixels; only
// the paint box's size, its painting and its hit-testing use the factor.
#pragma once

#include <QPoint>
#include <QRect>

#include "game/GameState.h"

namespace gridmoor {

constexpr int MinZoom = 1;
constexpr int MaxZoom = 3;

int BoardZoom();
// Keeps `zoom` within MinZoom..MaxZoom; the caller refits the window.
void SetBoardZoom(int zoom);

// A point of the paint box in board-picture pixels, divided as the window
// divides them into cells: rounded towards zero.
QPoint PicturePoint(QPoint widgetPoint);
// The square of a cell in the paint box's own pixels.
QRect CellSquare(TCellPos cell);

}  // namespace gridmoor
