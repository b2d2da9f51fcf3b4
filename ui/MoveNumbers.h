// "Move Numbers": every tile shows the number of the move that placed it, in
// digits of 3 by 5 pixels on a white box across the middle of its cell, up to
// four digits. Drawn at paint time over the board picture, in its pixels.
#pragma once

class QPainter;

namespace gridmoor {

void PaintMoveNumbers(QPainter& canvas);

}  // namespace gridmoor
