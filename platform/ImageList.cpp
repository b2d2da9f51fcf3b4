/*
 * Keeps images of one fixed size in a list whose indexes stay valid, as nothing is ever removed.
 */
#include "platform/ImageList.h"

#include <QPainter>
#include <stdexcept>

namespace gridmoor {

TImageList::TImageList(int width, int height, QObject* owner)
    : QObject(owner), width_(width), height_(height) {}

int TImageList::Add(const QImage& image) {
    if (image.width() != width_ || image.height() != height_) {
        throw std::invalid_argument("TImageList::Add: image of the wrong size");
    }
    // Converting to RGB32 drops the alpha channel, so drawing covers what lies beneath.
    images_.push_back(image.convertToFormat(QImage::Format_RGB32));
    return Count() - 1;
}

void TImageList::Draw(QPainter& canvas, int x, int y, int index) const {
    // An index outside the list throws std::out_of_range.
    canvas.drawImage(QRect(x, y, width_, height_), images_.at(static_cast<size_t>(index)));
}

}  // namespace gridmoor
