#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/Dispatch.h"

namespace gridmoor {

namespace {

// Only the three buttons the game knows are passed on.
bool IsGameButton(Qt::MouseButton button) {
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

// Whole pixels of the box; a fractional position belongs to the pixel it lies in.
int PixelX(const QMouseEvent* event) { return static_cast<int>(std::floor(event->position().x())); }

int PixelY(const QMouseEvent* event) { return static_cast<int>(std::floor(event->position().y())); }

void RaiseButtonEvent(const TPaintBox::TMouseButtonEvent& handler, const QMouseEvent* event) {
    if (handler && IsGameButton(event->button())) {
        Guarded(
            [&] { handler(event->button(), event->modifiers(), PixelX(event), PixelY(event)); });
    }
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);                        // moves without a button held are reported too
    setContextMenuPolicy(Qt::PreventContextMenu);  // the right button is the board's too
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) { RaiseButtonEvent(OnMouseDown, event); }

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) { RaiseButtonEvent(OnMouseUp, event); }

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        Guarded([&] { OnMouseMove(event->modifiers(), PixelX(event), PixelY(event)); });
    }
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    canvas_ = &painter;
    if (OnPaint) {
        Guarded(OnPaint);
    }
    canvas_ = nullptr;
}

}  // namespace gridmoor
