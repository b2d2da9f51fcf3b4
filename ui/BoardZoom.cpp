/*
 * Keeps one zoom factor for the whole process and converts with it: widget points down to picture
 * pixels, cells up to squares in widget pixels.
 */
#include "ui/BoardZoom.h"

#include <algorithm>

#include "ui/TilePictures.h"

namespace gridmoor {

namespace {

int zoom = MinZoom;

}  // namespace

int BoardZoom() { return zoom; }

void SetBoardZoom(int factor) { zoom = std::clamp(factor, MinZoom, MaxZoom); }

QPoint PicturePoint(QPoint widgetPoint) { return {widgetPoint.x() / zoom, widgetPoint.y() / zoom}; }

QRect CellSquare(TCellPos cell) {
    const int side = TileSize * zoom;
    return {cell.Col * side, cell.Row * side, side, side};
}

}  // namespace gridmoor
