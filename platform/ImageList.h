// A list of equally sized, fully opaque images, drawn by index.
#pragma once

#include <QImage>
#include <QObject>
#include <vector>

class QPainter;

namespace gridmoor {

class TImageList : public QObject {
public:
    TImageList(int width, int height, QObject* owner = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }

    // Adds a copy of `image`, which must have the list's size; returns its index.
    int Add(const QImage& image);

    // Draws image `index` with its top-left corner at (x, y), at the list's size.
    void Draw(QPainter& canvas, int x, int y, int index) const;

private:
    int width_;
    int height_;
    std::vector<QImage> images_;
};

}  // namespace gridmoor
