// "Coordinates": the columns' numbers above and below the board and the rows'
// numbers left and right of it, counted from 1 as a record names a cell
// ("row,column"). They are drawn in a margin around the paint box, which keeps
// its size, its pixels and its hit-testing; with the numbers off the margin is
// empty and the frame is exactly the paint box.
#pragma once

#include <QMargins>
#include <QWidget>

namespace gridmoor {

// The margin's width on each side in board-picture pixels: two digits with two
// pixels either side left and right, a row of digits with two above and below.
constexpr QMargins CoordinatesMargin{11, 9, 11, 9};

class TBoardCoordinates : public QWidget {
public:
    // The frame takes `board` as its child.
    explicit TBoardCoordinates(QWidget* board);

    bool Shown() const { return shown_; }
    // The caller refits the window (Fit) after a change.
    void SetShown(bool shown);

    // The margin at `zoom`, in the frame's pixels; none while the numbers are off.
    QMargins Margin(int zoom) const;
    // The frame around the board as it is sized now, at the zoom in use.
    void Fit();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintNumbers(QPainter& canvas) const;

    QWidget* board_;
    bool shown_ = false;
};

}  // namespace gridmoor
