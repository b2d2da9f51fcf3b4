/*
 * Turns four letter tables into 16 by 16 images, one letter to a pixel. TilePicture picks a table
 * by tile code, walks its rows from the top and asks ColourOf for the colour of each letter. The
 * tables are read-only and each call builds a new image, so calls share no changing state and need
 * no order.
 */
#include "ui/TilePictures.h"

#include <QColor>

namespace gridmoor {

namespace {

// Row 0 first; L white, '.' silver, d grey, B blue, R red.
const char* const TileRows[TileCount][TileSize] = {
    {
        // empty cell: a raised button
        "LLLLLLLLLLLLLLL.",
        "LLLLLLLLLLLLLL.d",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "LL............dd",
        "L.dddddddddddddd",
        ".ddddddddddddddd",
    },
    {
        // pressed cell
        "dddddddddddddddd",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
        "d...............",
    },
    {
        // cross
        "dddddddddddddddd",
        "d...............",
        "d.BB.........BB.",
        "d.BBB.......BBB.",
        "d..BBB.....BBB..",
        "d...BBB...BBB...",
        "d....BBB.BBB....",
        "d.....BBBBB.....",
        "d......BBB......",
        "d.....BBBBB.....",
        "d....BBB.BBB....",
        "d...BBB...BBB...",
        "d..BBB.....BBB..",
        "d.BBB.......BBB.",
        "d.BB.........BB.",
        "d...............",
    },
    {
        // circle
        "dddddddddddddddd",
        "d.....RRRRR.....",
        "d...RRRRRRRRR...",
        "d..RRR.....RRR..",
        "d.RRR.......RRR.",
        "d.RR.........RR.",
        "dRRR.........RRR",
        "dRR...........RR",
        "dRR...........RR",
        "dRR...........RR",
        "dRRR.........RRR",
        "d.RR.........RR.",
        "d.RRR.......RRR.",
        "d..RRR.....RRR..",
        "d...RRRRRRRRR...",
        "d.....RRRRR.....",
    },
};

// Letters match by case: 'D' would not give grey but reach the black at the end, like any letter
// without a case.
QRgb ColourOf(char letter) {
    switch (letter) {
        case 'L': return qRgb(255, 255, 255);
        case '.': return qRgb(192, 192, 192);
        case 'd': return qRgb(128, 128, 128);
        case 'B': return qRgb(0, 0, 255);
        case 'R': return qRgb(255, 0, 0);
    }
    return qRgb(0, 0, 0);
}

}  // namespace

// The code indexes the table directly, so it must be 0 to 3.
QImage TilePicture(int32_t code) {
    // QImage leaves new pixels uninitialised; the loops below set all 256.
    QImage picture(TileSize, TileSize, QImage::Format_RGB32);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            // The table takes the row first, setPixel the column: code 2 at x = 2, y = 2 reads 'B'
            // from "d.BB.........BB." and sets blue.
            picture.setPixel(x, y, ColourOf(TileRows[code][y][x]));
        }
    }
    return picture;
}

}  // namespace gridmoor
