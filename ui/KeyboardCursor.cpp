/*
 * Moves a cell cursor over the board by keyboard and plays the cell it stands on. Key presses are
 * taken at the window and pass through KeyPressed, which shows the cursor, moves it or calls the
 * play callback. MoveTo keeps the cell, the accessible focus and the repaint together, so cursor
 * moves go through it. Mouse events on the board hide the cursor again.
 */
#include "ui/KeyboardCursor.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/Dispatch.h"
#include "platform/PaintBox.h"
#include "ui/BoardAccessibility.h"
#include "ui/TilePictures.h"

namespace gridmoor {

namespace {

bool IsBoardMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// The cursor's keys come plain or from the keypad; with Ctrl, Alt or Shift
// they are left to the menus' shortcuts.
bool IsPlainKey(const QKeyEvent& key) {
    // Qt sets KeypadModifier on keypad keys, so that bit is masked out before testing for no
    // modifiers.
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsPlayKey(int key) {
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are listed.
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsMoveKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
    }
}

// Where a move key takes the cursor from `cell`; it stops at the edges.
TCellPos Moved(TCellPos cell, int key) {
    switch (key) {
        // On a board 15 wide, Left from column 0 gives max(-1, 0) = 0, and Right from column 14
        // gives min(15, 14) = 14.
        case Qt::Key_Left: cell.Col = std::max(cell.Col - 1, 0); break;
        case Qt::Key_Right: cell.Col = std::min(cell.Col + 1, Game.SizeX - 1); break;
        case Qt::Key_Up: cell.Row = std::max(cell.Row - 1, 0); break;
        case Qt::Key_Down: cell.Row = std::min(cell.Row + 1, Game.SizeY - 1); break;
        case Qt::Key_Home: cell.Col = 0; break;
        case Qt::Key_End: cell.Col = Game.SizeX - 1; break;
        case Qt::Key_PageUp: cell.Row = 0; break;
        case Qt::Key_PageDown: cell.Row = Game.SizeY - 1; break;
        default: break;
    }
    return cell;
}

}  // namespace

TKeyboardCursor::TKeyboardCursor(QWidget* window, QWidget* board,
                                 TBoardAccessibility* accessibility,
                                 std::function<void(TCellPos cell)> play)
    : QObject(window),
      window_(window),
      board_(board),
      accessibility_(accessibility),
      play_(std::move(play)) {
    // Keys the board ignores go on to the window, where the filter takes them.
    board_->setFocusPolicy(Qt::StrongFocus);
    window_->installEventFilter(this);
    board_->installEventFilter(this);
}

void TKeyboardCursor::Follow(TCellPos cell) {
    if (shown_) {
        MoveTo(cell);
    }
}

void TKeyboardCursor::Hide() {
    // Mouse moves arrive here in a stream; returning early spares each a repaint and a focus
    // reset.
    if (!shown_) {
        return;
    }
    shown_ = false;
    accessibility_->SetFocusCell(std::nullopt);
    board_->update();
}

void TKeyboardCursor::Paint(QPainter& canvas) const {
    if (!shown_) {
        return;
    }
    const QRect square(cell_.Col * TileSize, cell_.Row * TileSize, TileSize, TileSize);
    const QColor colour = QColor::fromRgb(FrameColour);
    // The side bars run between the top and bottom ones, so their length leaves out both widths.
    const int inner = TileSize - 2 * FrameWidth;
    canvas.fillRect(square.x(), square.y(), TileSize, FrameWidth, colour);
    // QRect's bottom() is the last row inside, y + height - 1, hence the + 1: a 20-pixel square at
    // y 0 has bottom 19, and the bar starts at 18 and fills rows 18 and 19. The right edge works
    // alike.
    canvas.fillRect(square.x(), square.bottom() - FrameWidth + 1, TileSize, FrameWidth, colour);
    canvas.fillRect(square.x(), square.y() + FrameWidth, FrameWidth, inner, colour);
    canvas.fillRect(square.right() - FrameWidth + 1, square.y() + FrameWidth, FrameWidth, inner,
                    colour);
}

bool TKeyboardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && IsBoardMouseEvent(event->type())) {
        Hide();  // the mouse takes over; the event goes on to the board
        return false;
    }
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        return KeyPressed(*static_cast<QKeyEvent*>(event));
    }
    return false;
}

bool TKeyboardCursor::KeyPressed(const QKeyEvent& key) {
    if (!IsPlainKey(key) || !(IsMoveKey(key.key()) || IsPlayKey(key.key()))) {
        return false;
    }
    // The first key only reveals the cursor, whichever key it is, so Space cannot play a cell the
    // player has not yet seen marked.
    if (!shown_) {
        Show();
    } else if (IsMoveKey(key.key())) {
        MoveTo(Moved(cell_, key.key()));
    } else if (!key.isAutoRepeat()) {
        // A held Space or Enter plays once.
        Guarded([this] { play_(cell_); });
    }
    // Also reached by a repeated play key that did nothing, so the held key goes no further.
    return true;
}

void TKeyboardCursor::Show() {
    shown_ = true;
    // Starts at the last move, or on an empty board in the middle: with 15 rows, 15 / 2 = 7, the
    // centre counting from 0. The row comes first in TCellPos.
    MoveTo(Game.MoveCount >= 1 ? Game.Moves[Game.MoveCount - 1]
                               : TCellPos{Game.SizeY / 2, Game.SizeX / 2});
}

void TKeyboardCursor::MoveTo(TCellPos cell) {
    cell_ = cell;
    accessibility_->SetFocusCell(cell);
    board_->update();
}

}  // namespace gridmoor
