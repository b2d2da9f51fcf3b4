// The board picture: every cell's tile, the pressed cell and the markers,
// rendered into BackBuffer and copied to the paint box.
#include <QPainter>

#include "game/GameState.h"
#include "platform/PaintBox.h"
#include "ui/AnalysisLine.h"
#include "ui/BoardAccessibility.h"
#include "ui/BoardZoom.h"
#include "ui/KeyboardCursor.h"
#include "ui/TilePictures.h"
#include "ui/Unit1.h"

using namespace gridmoor;

namespace {

void DrawTile(QPainter& canvas, TCellPos cell, int32_t code) {
    canvas.drawImage(cell.Col * TileSize, cell.Row * TileSize, TileBitmap[code]);
}

}  // namespace

void TForm1::MakeBMPExecute(QObject*) {
    Analysis1->Follow();  // every change of position is rendered: the old line goes first
    const int32_t pressedCol = Game.MouseX / TileSize;
    const int32_t pressedRow = Game.MouseY / TileSize;

    QPainter canvas(&BackBuffer);
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    for (int32_t r = 0; r < Game.SizeY; ++r) {
        for (int32_t c = 0; c < Game.SizeX; ++c) {
            int32_t code = Game.Board[r][c];
            if (c == pressedCol && r == pressedRow && Game.MouseDown && code == tileEmpty) {
                code = tileHighlight;
            }
            DrawTile(canvas, {r, c}, code);
        }
    }

    // Markers: a picture drawn in this mode inverts the square under it.
    const QPainter::CompositionMode copyMode = canvas.compositionMode();
    canvas.setCompositionMode(QPainter::RasterOp_NotDestination);
    if (Game.MoveCount >= 1 && Game.Outcome == goPlaying) {
        DrawTile(canvas, Game.Moves[Game.MoveCount - 1], tileEmpty);
    }
    if (Game.HintShown) {
        DrawTile(canvas, Game.HintCell, tileEmpty);
    }
    if (Game.Outcome == goWon) {
        for (int32_t i = 0; i < Game.ConnectLength; ++i) {
            DrawTile(canvas, Game.WinLine[i], tileEmpty);
        }
    }
    canvas.setCompositionMode(copyMode);
    canvas.end();

    BoardAccessibility1->SendChangedNames();
    ViewMarks1->Rendered();
    PaintBox1Paint(nullptr);
}

// Inside a paint event: copy the last rendering, scaled by the zoom's whole
// pixels and unsmoothed, and what is drawn over it.
// Called from anywhere else, it has the paint box paint itself at once.
void TForm1::PaintBox1Paint(QObject*) {
    QPainter* canvas = PaintBox1->Canvas();
    if (canvas == nullptr) {
        PaintBox1->repaint();
        return;
    }
    canvas->setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas->scale(BoardZoom(), BoardZoom());
    canvas->drawImage(0, 0, BackBuffer);
    ViewMarks1->PaintOverBoard(*canvas);
    PaintAnalysisLine(*canvas);
    KeyboardCursor1->Paint(*canvas);
}
