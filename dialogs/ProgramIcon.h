// The program's picture: 32 x 32 pixels in the 16 colours of the standard palette,
// shown in the About box and usable as the window icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QRgb>
#include <array>

namespace gridmoor {

// The 16 colours the picture may use: black, maroon, green, olive, navy, purple, teal,
// silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
extern const std::array<QRgb, 16> StandardPalette;

// An indexed image whose colour table is StandardPalette.
QImage ProgramPicture();

QIcon ProgramWindowIcon();

}  // namespace gridmoor
