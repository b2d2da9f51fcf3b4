/*
 * Turns a picture typed as 32 strings of letters into an indexed image. A letter's position in
 * PaletteLetters is both the pixel value and the index into StandardPalette, so the two tables
 * must keep the same order. The strings are checked during compilation, which lets ProgramPicture
 * look letters up without handling a failure.
 */
#include "dialogs/ProgramPicture.h"

#include <QPixmap>
#include <string_view>

namespace gridmoor {

namespace {

// One letter per colour, in the order of StandardPalette.
constexpr std::string_view PaletteLetters = "KMGONPT.DRLYBFAW";

// Four board cells: crosses on one diagonal, circles on the other.
constexpr std::string_view PictureRows[32] = {
    "WWWWWWWWWWWWWWWDWWWWWWWWWWWWWWWD", "W..............DW..............D",
    "W..............DW..............D", "W...R......R...DW....BBBBBB....D",
    "W..RRR....RRR..DW...BBBBBBBB...D", "W...RRR..RRR...DW..BBB....BBB..D",
    "W....RRRRRR....DW..BB......BB..D", "W.....RRRR.....DW..BB......BB..D",
    "W.....RRRR.....DW..BB......BB..D", "W....RRRRRR....DW..BB......BB..D",
    "W...RRR..RRR...DW..BBB....BBB..D", "W..RRR....RRR..DW...BBBBBBBB...D",
    "W...R......R...DW....BBBBBB....D", "W..............DW..............D",
    "W..............DW..............D", "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "WWWWWWWWWWWWWWWDWWWWWWWWWWWWWWWD", "W..............DW..............D",
    "W..............DW..............D", "W....BBBBBB....DW...R......R...D",
    "W...BBBBBBBB...DW..RRR....RRR..D", "W..BBB....BBB..DW...RRR..RRR...D",
    "W..BB......BB..DW....RRRRRR....D", "W..BB......BB..DW.....RRRR.....D",
    "W..BB......BB..DW.....RRRR.....D", "W..BB......BB..DW....RRRRRR....D",
    "W..BBB....BBB..DW...RRR..RRR...D", "W...BBBBBBBB...DW..RRR....RRR..D",
    "W....BBBBBB....DW...R......R...D", "W..............DW..............D",
    "W..............DW..............D", "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
};

// A row left out of PictureRows would be an empty view, so the length test catches missing rows as
// well as short ones. A letter outside the palette would otherwise make find() return npos, which
// is no colour index.
constexpr bool TableIsWellFormed() {
    for (std::string_view row : PictureRows) {
        if (row.size() != 32) return false;
        for (char letter : row)
            if (PaletteLetters.find(letter) == std::string_view::npos) return false;
    }
    return true;
}
static_assert(TableIsWellFormed(), "every row has 32 letters of the palette");

}  // namespace

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be private to its source file.
const std::array<QRgb, 16> StandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage ProgramPicture() {
    QImage picture(32, 32, QImage::Format_Indexed8);
    // The colour table has to be in place before the first setPixel, which rejects an index beyond
    // the table.
    picture.setColorTable(QList<QRgb>(StandardPalette.begin(), StandardPalette.end()));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, static_cast<uint>(PaletteLetters.find(PictureRows[y][x])));
    return picture;
}

}  // namespace gridmoor
