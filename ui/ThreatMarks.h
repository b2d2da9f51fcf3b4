// "Show Threats": a mark on every empty cell where the player to move wins,
// must block, or makes a threat, drawn at paint time over the board picture
// as the keyboard cursor is. The marks are worked out once per position.
#pragma once

#include <QRgb>
#include <cstdint>

#include "game/Threats.h"

class QPainter;

namespace gridmoor {

class TThreatMarks {
public:
    // One colour for each kind, found in no tile picture, plain or inverted,
    // nor in the keyboard cursor; and each kind has its own shape besides.
    static constexpr QRgb WinColour = 0xffff00ff;     // a filled square
    static constexpr QRgb BlockColour = 0xffff8000;   // a plus
    static constexpr QRgb ThreatColour = 0xff00a0ff;  // a hollow square

    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

    // While shown and the game is in play: the marks over the picture, in
    // board-picture pixels.
    void Paint(QPainter& canvas);

private:
    // The position the marks belong to, and whether they were worked out.
    struct TPositionKey {
        int32_t Board[MaxRows][MaxCols];
        int32_t TileToMove;
        int32_t ConnectLength;
        int32_t SizeY;
        int32_t SizeX;
    };
    bool IsMarkedPosition() const;
    void Remember();

    bool shown_ = false;
    bool known_ = false;
    TPositionKey key_{};
    TThreatMap map_{};
};

// Draws the mark of `kind` (threatWin .. threatMake) on the cell whose square begins at (x, y).
void DrawThreatMark(QPainter& canvas, int x, int y, int8_t kind);

}  // namespace gridmoor
