// Digits of 3 by 5 pixels, one pixel apart, drawn pixel by pixel so that a
// painter's whole-pixel scale gives whole blocks: the move numbers' and the
// coordinates' digits.
#pragma once

#include <QColor>

class QPainter;

namespace gridmoor {

constexpr int DigitWidth = 3;
constexpr int DigitHeight = 5;
constexpr int DigitGap = 1;

// How many digits `number` (0 or more) is written with, and how wide they are.
int DigitCount(int number);
int DigitsWidth(int number);

// `number` with its top-left corner at (x, y).
void DrawDigits(QPainter& canvas, int x, int y, int number, QColor ink = Qt::black);

}  // namespace gridmoor
