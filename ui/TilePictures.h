// The four 16 by 16 tile pictures, kept as text tables and turned into images.
#pragma once

#include <QImage>
#include <cstdint>

namespace gridmoor {

constexpr int TileSize = 16;
constexpr int TileCount = 4;

// The picture of tile code `code` (tileEmpty .. tileCircle), fully opaque.
QImage TilePicture(int32_t code);

}  // namespace gridmoor
