// The desktop icons made from the program's picture: square bitmaps of every
// size a desktop draws, scaled without smoothing so the edges stay sharp, and
// an SVG that draws the picture's pixels as squares.
#pragma once

#include <QByteArray>
#include <QImage>

namespace gridmoor {

// `source` scaled to `width` x `height`: each pixel takes the colour of the
// source pixel under its centre, so no colour is blended.
QImage ScaledToNearest(const QImage& source, int width, int height);

// An SVG of `picture`, one unit per pixel: one square per run of equal
// pixels in a row, drawn with crisp edges; fully transparent pixels are left out.
QByteArray PictureSvg(const QImage& picture);

}  // namespace gridmoor
