// A plain drawing surface that hands its mouse and paint events to handlers.
// Positions are in the paint box's own pixels; while a button is held the
// box keeps the pointer (Qt's implicit grab), so they may lie outside it.
#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace gridmoor {

class TPaintBox : public QWidget {
public:
    using TMouseButtonEvent = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>;
    using TMouseMoveEvent = std::function<void(Qt::KeyboardModifiers, int, int)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    TMouseButtonEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseButtonEvent OnMouseUp;
    std::function<void()> OnPaint;

    // The painter of the paint event in progress; nullptr outside OnPaint.
    QPainter* Canvas() const { return canvas_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPainter* canvas_ = nullptr;
};

}  // namespace gridmoor
