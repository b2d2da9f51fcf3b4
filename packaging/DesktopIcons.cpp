/*
 * Turns a picture into icon data without blending colours, either by picking source pixels for a
 * bitmap of another size or by writing each row as runs of rectangles.
 */
#include "packaging/DesktopIcons.h"

#include <QColor>

namespace gridmoor {

namespace {

// The source pixel under the centre of pixel `i` of `count`, in a source
// `sourceCount` pixels long: floor((i + 0.5) * sourceCount / count).
int SourceIndex(int i, int count, int sourceCount) {
    // Doubling both sides keeps the half pixel in whole numbers. From 2 pixels to 3, the indexes
    // 0, 1 and 2 give 2/6, 6/6 and 10/6, so source pixels 0, 1 and 1; the result stays below
    // sourceCount.
    return static_cast<int>((2 * static_cast<long long>(i) + 1) * sourceCount / (2LL * count));
}

QByteArray RectElement(int x, int y, int width, QRgb colour) {
    QByteArray element = QByteArrayLiteral("  <rect x=\"") + QByteArray::number(x) + "\" y=\"" +
                         QByteArray::number(y) + "\" width=\"" + QByteArray::number(width) +
                         "\" height=\"1\" fill=\"" +
                         QColor(colour).name(QColor::HexRgb).toLatin1() + '"';
    // The hex colour name carries no alpha, so partial transparency needs its own attribute: an
    // alpha of 128 becomes 0.502.
    if (qAlpha(colour) != 255) {
        element += " fill-opacity=\"" + QByteArray::number(qAlpha(colour) / 255.0, 'g', 4) + '"';
    }
    return element + "/>\n";
}

}  // namespace

QImage ScaledToNearest(const QImage& source, int width, int height) {
    QImage scaled(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const int sourceY = SourceIndex(y, height, source.height());
        for (int x = 0; x < width; ++x) {
            scaled.setPixel(x, y, source.pixel(SourceIndex(x, width, source.width()), sourceY));
        }
    }
    return scaled;
}

QByteArray PictureSvg(const QImage& picture) {
    const QByteArray width = QByteArray::number(picture.width());
    const QByteArray height = QByteArray::number(picture.height());
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height +
        "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height(); ++y) {
        int runStart = 0;
        // Runs one step past the row so that the last run is closed too. For colours A A B, x = 2
        // writes a rectangle at 0 of width 2, and x = 3 writes one at 2 of width 1.
        for (int x = 1; x <= picture.width(); ++x) {
            const QRgb colour = picture.pixel(runStart, y);
            if (x < picture.width() && picture.pixel(x, y) == colour) {
                continue;
            }
            if (qAlpha(colour) != 0) {
                svg += RectElement(runStart, y, x - runStart, colour);
            }
            runStart = x;
        }
    }
    return svg + "</svg>\n";
}

}  // namespace gridmoor
