#include "ui/BoardCoordinates.h"

#include <QPaintEvent>
#include <QPainter>

#include "game/GameState.h"
#include "ui/BoardZoom.h"
#include "ui/PixelDigits.h"
#include "ui/TilePictures.h"

namespace gridmoor {

namespace {

constexpr int Inside = TileSize - 1;  // a cell's face right of and below its grey edge

// Where a number of `width` starts to stand centred in `length` pixels from `start`.
int Centred(int start, int length, int width) { return start + (length - width) / 2; }

}  // namespace

TBoardCoordinates::TBoardCoordinates(QWidget* board) : board_(board) {
    board_->setParent(this);
    Fit();
}

void TBoardCoordinates::SetShown(bool shown) {
    shown_ = shown;
    update();
}

QMargins TBoardCoordinates::Margin(int zoom) const {
    return shown_ ? CoordinatesMargin * zoom : QMargins();
}

void TBoardCoordinates::Fit() {
    const QMargins margin = Margin(BoardZoom());
    board_->move(margin.left(), margin.top());
    setFixedSize(board_->size().grownBy(margin));
}

void TBoardCoordinates::paintEvent(QPaintEvent* event) {
    if (!shown_ || board_->geometry().contains(event->rect())) {
        return;
    }
    QPainter canvas(this);
    canvas.fillRect(rect(), palette().color(QPalette::Window));
    canvas.scale(BoardZoom(), BoardZoom());
    PaintNumbers(canvas);
}

// In board-picture pixels: each number centred on its cell's face, and in its strip of the margin.
void TBoardCoordinates::PaintNumbers(QPainter& canvas) const {
    const QMargins& margin = CoordinatesMargin;
    const QColor ink = palette().color(QPalette::WindowText);
    const int right = margin.left() + Game.SizeX * TileSize;
    const int bottom = margin.top() + Game.SizeY * TileSize;
    for (int col = 0; col < Game.SizeX; ++col) {
        const int x = Centred(margin.left() + col * TileSize + 1, Inside, DigitsWidth(col + 1));
        DrawDigits(canvas, x, Centred(0, margin.top(), DigitHeight), col + 1, ink);
        DrawDigits(canvas, x, Centred(bottom, margin.bottom(), DigitHeight), col + 1, ink);
    }
    for (int row = 0; row < Game.SizeY; ++row) {
        const int y = Centred(margin.top() + row * TileSize + 1, Inside, DigitHeight);
        const int width = DigitsWidth(row + 1);
        DrawDigits(canvas, Centred(0, margin.left(), width), y, row + 1, ink);
        DrawDigits(canvas, Centred(right, margin.right(), width), y, row + 1, ink);
    }
}

}  // namespace gridmoor
