/*
 * Draws the threat marks from a cached map. Paint compares the current game with the remembered
 * key and has Remember rebuild key and map when they differ, so repaints of an unchanged position
 * cost only the comparison and the drawing.
 */
#include "ui/ThreatMarks.h"

#include <QPainter>
#include <cstring>

#include "ui/TilePictures.h"

namespace gridmoor {

void DrawThreatMark(QPainter& canvas, int x, int y, int8_t kind) {
    switch (kind) {
        case threatWin:
            canvas.fillRect(x + 5, y + 5, 6, 6, QColor::fromRgb(TThreatMarks::WinColour));
            break;
        case threatBlock: {
            const QColor colour = QColor::fromRgb(TThreatMarks::BlockColour);
            canvas.fillRect(x + 3, y + 7, 10, 2, colour);
            canvas.fillRect(x + 7, y + 3, 2, 10, colour);
            break;
        }
        // Top and bottom bars fill rows 3-4 and 11-12; the sides fill rows 5 to 10 between them.
        case threatMake: {
            const QColor colour = QColor::fromRgb(TThreatMarks::ThreatColour);
            canvas.fillRect(x + 3, y + 3, 10, 2, colour);
            canvas.fillRect(x + 3, y + 11, 10, 2, colour);
            canvas.fillRect(x + 3, y + 5, 2, 6, colour);
            canvas.fillRect(x + 11, y + 5, 2, 6, colour);
            break;
        }
        // Other values draw nothing, so Paint can pass every cell.
        default: break;
    }
}

bool TThreatMarks::IsMarkedPosition() const {
    if (!known_ || key_.TileToMove != TileOf(Game.CurrentPlayer) ||
        key_.ConnectLength != Game.ConnectLength || key_.SizeY != Game.SizeY ||
        key_.SizeX != Game.SizeX) {
        return false;
    }
    // Rows from SizeY on are ignored, but each row is compared over its full MaxCols width.
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        if (std::memcmp(key_.Board[r], Game.Board[r], sizeof key_.Board[r]) != 0) return false;
    }
    return true;
}

void TThreatMarks::Remember() {
    std::memcpy(key_.Board, Game.Board, sizeof key_.Board);
    key_.TileToMove = TileOf(Game.CurrentPlayer);
    key_.ConnectLength = Game.ConnectLength;
    key_.SizeY = Game.SizeY;
    key_.SizeX = Game.SizeX;
    FindThreats(map_);
    known_ = true;
}

void TThreatMarks::Paint(QPainter& canvas) {
    // Leaves before the key is checked, so hidden marks or a finished game never start a threat
    // search.
    if (!shown_ || Game.Outcome != goPlaying) {
        return;
    }
    if (!IsMarkedPosition()) {
        Remember();
    }
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            // The column gives x and the row y: row 2, column 3 starts at (3 * TileSize, 2 *
            // TileSize).
            DrawThreatMark(canvas, c * TileSize, r * TileSize, map_.Mark[r][c]);
        }
    }
}

}  // namespace gridmoor
