/*
 * Draws numbers from a table of small bitmaps. The digit count fixes both the width and the
 * highest power of ten, from which the digits are drawn left to right.
 */
#include "ui/PixelDigits.h"

#include <QPainter>
#include <cstdint>

namespace gridmoor {

namespace {

// Each digit's rows, the top one first, as three bits, the leftmost high.
constexpr uint8_t Glyphs[10][DigitHeight] = {
    {07, 05, 05, 05, 07}, {02, 06, 02, 02, 07}, {07, 01, 07, 04, 07}, {07, 01, 07, 01, 07},
    {05, 05, 07, 01, 01}, {07, 04, 07, 01, 07}, {07, 04, 07, 05, 07}, {07, 01, 01, 01, 01},
    {07, 05, 07, 05, 07}, {07, 05, 07, 01, 07},
};

void DrawDigit(QPainter& canvas, int x, int y, int digit, QColor ink) {
    for (int row = 0; row < DigitHeight; ++row) {
        for (int col = 0; col < DigitWidth; ++col) {
            // The mask is 4, 2, 1 for columns 0, 1, 2; a clear bit leaves the canvas untouched.
            if (Glyphs[digit][row] & (4 >> col)) canvas.fillRect(x + col, y + row, 1, 1, ink);
        }
    }
}

int Power10(int count) {
    int power = 1;
    while (--count > 0) power *= 10;
    return power;
}

}  // namespace

int DigitCount(int number) {
    // Starts at 1 so that 0 still takes one digit.
    int count = 1;
    while (number >= 10) {
        number /= 10;
        ++count;
    }
    return count;
}

// No gap follows the last digit: three digits take 3 * 4 - 1 = 11 pixels.
int DigitsWidth(int number) { return DigitCount(number) * (DigitWidth + DigitGap) - DigitGap; }

void DrawDigits(QPainter& canvas, int x, int y, int number, QColor ink) {
    // For 207 the powers 100, 10 and 1 give 2, 0 and 7; then 1 / 10 is 0 and ends the loop.
    for (int power = Power10(DigitCount(number)); power > 0; power /= 10) {
        DrawDigit(canvas, x, y, number / power % 10, ink);
        x += DigitWidth + DigitGap;
    }
}

}  // namespace gridmoor
