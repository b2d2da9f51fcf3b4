// Play with the keyboard: a cursor on the board, moved with the arrow keys,
// Home, End, Page Up and Page Down, that plays its cell with Space or Enter
// as a left-button release there would. Hidden until the first such key;
// drawn as a frame over the board picture at paint time, so it never changes
// the game or the picture's tiles. The next mouse event on the board and a
// new game hide it. The board's accessible focus follows it.
#pragma once

#include <QColor>
#include <QObject>
#include <cstdint>
#include <functional>

#include "game/GameState.h"

class QKeyEvent;
class QPainter;
class QWidget;

namespace gridmoor {

class TBoardAccessibility;

class TKeyboardCursor : public QObject {
    Q_OBJECT
public:
    // The frame: two pixels wide along the inside of the cell's square, in a
    // colour that none of the tile pictures, plain or inverted, contains.
    static constexpr int FrameWidth = 2;
    static constexpr QRgb FrameColour = 0xff00ff00;

    // `play` is what a left-button release on the cell does; the keys come to
    // `window`, the mouse events that hide the cursor to `board`.
    TKeyboardCursor(QWidget* window, QWidget* board, TBoardAccessibility* accessibility,
                    std::function<void(TCellPos cell)> play);

    bool Shown() const { return shown_; }
    TCellPos Cell() const { return cell_; }

    // While shown, the cursor and the accessible focus go to `cell`: the
    // cell of a move just made, or of a hint.
    void Follow(TCellPos cell);
    void Hide();
    // Draws the frame, if shown, over the board picture just painted.
    void Paint(QPainter& canvas) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(const QKeyEvent& key);
    void MoveTo(TCellPos cell);
    void Show();

    QWidget* window_;
    QWidget* board_;
    TBoardAccessibility* accessibility_;
    std::function<void(TCellPos cell)> play_;
    bool shown_ = false;
    TCellPos cell_{0, 0};
};

}  // namespace gridmoor
