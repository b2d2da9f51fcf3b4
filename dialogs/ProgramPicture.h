// The program's picture: 32 x 32 pixels in the 16 colours of the standard palette,
// shown in the About box, as the window icon and as the desktop icon.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>

namespace gridmoor {

// The 16 colours the picture may use: black, maroon, green, olive, navy, purple, teal,
// silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
extern const std::array<QRgb, 16> StandardPalette;

// An indexed image whose colour table is StandardPalette.
QImage ProgramPicture();

}  // namespace gridmoor
