// The desktop icons: bitmaps scaled pixel by pixel without blending, and the
// SVG's squares drawn back into a picture that must equal the program's.
#include <gtest/gtest.h>

#include <QColor>
#include <QSet>
#include <QXmlStreamReader>
#include <vector>

#include "dialogs/ProgramPicture.h"
#include "packaging/DesktopIcons.h"

using namespace gridmoor;

namespace {

// A picture in which every pixel has a colour of its own: red is the column, green the row.
QImage CountingPicture(int width, int height) {
    // Each channel holds 8 bits, so colours stay distinct only up to 256 columns and 256 rows; the
    // largest side used here is 8.
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x, y, 0));
    return picture;
}

// The source column and row each pixel of `scaled` was taken from, read back
// from a counting picture.
std::vector<int> SourceColumns(const QImage& scaled) {
    // Reads row 0 alone, as SourceRows reads column 0 alone. The test's last loop covers the
    // pixels that neither of them sees.
    std::vector<int> columns;
    for (int x = 0; x < scaled.width(); ++x) columns.push_back(qRed(scaled.pixel(x, 0)));
    return columns;
}

std::vector<int> SourceRows(const QImage& scaled) {
    std::vector<int> rows;
    for (int y = 0; y < scaled.height(); ++y) rows.push_back(qGreen(scaled.pixel(0, y)));
    return rows;
}

TEST(ScaledToNearest, EachPixelTakesTheSourcePixelUnderItsCentre) {
    struct Case {
        int sourceWidth, sourceHeight, width, height;
        std::vector<int> columns, rows;
    };
    // Target pixel x takes the source column at (x + 0.5) * sourceWidth / width, rounded down. For
    // 8 -> 4 the centres are 1, 3, 5 and 7; for 3 rows -> 6 they are 0.25, 0.75, 1.25 and so on,
    // which gives each row twice.
    const Case cases[] = {
        // centres at 2/3, 2, 10/3 source pixels
        {4, 4, 3, 3, {0, 2, 3}, {0, 2, 3}},
        // a centre on a boundary (2.5 / 5 * 2 = 1.0) takes the pixel right of it
        {2, 2, 5, 5, {0, 0, 1, 1, 1}, {0, 0, 1, 1, 1}},
        // halving keeps the odd pixels; width and height scale apart
        {8, 3, 4, 6, {1, 3, 5, 7}, {0, 0, 1, 1, 2, 2}},
        {3, 3, 3, 3, {0, 1, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const QImage scaled =
            ScaledToNearest(CountingPicture(c.sourceWidth, c.sourceHeight), c.width, c.height);
        // Stops the test on a wrong size, since the loops below read pixels by the size asked for.
        ASSERT_EQ(scaled.size(), QSize(c.width, c.height));
        EXPECT_EQ(SourceColumns(scaled), c.columns) << c.sourceWidth << " -> " << c.width;
        EXPECT_EQ(SourceRows(scaled), c.rows) << c.sourceHeight << " -> " << c.height;
        // Column and row must be chosen independently of each other: pixel (x, y) has to combine
        // the column found in row 0 with the row found in column 0.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(scaled.pixel(x, y), qRgb(c.columns[size_t(x)], c.rows[size_t(y)], 0));
    }
}

TEST(ScaledToNearest, TheProgramPictureKeepsItsPaletteAtEveryIconSize) {
    const QImage picture = ProgramPicture();
    // The set holds whole QRgb values, alpha included, so a colour mixed from two neighbours or a
    // half-transparent edge pixel fails unless it happens to be a palette entry itself.
    const QSet<QRgb> palette(StandardPalette.begin(), StandardPalette.end());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = ScaledToNearest(picture, size, size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_TRUE(palette.contains(icon.pixel(x, y)))
                    << "size " << size << " pixel " << x << "," << y;
    }
}

TEST(ScaledToNearest, WholeMultiplesMakeEveryPixelASquareBlock) {
    const QImage picture = ProgramPicture();
    // Integer division names the source pixel: at factor 4, columns 4 to 7 all come from column 1.
    // Factor 1 must give the picture back unchanged.
    for (int factor : {1, 2, 4, 8}) {
        const QImage icon = ScaledToNearest(picture, 32 * factor, 32 * factor);
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                ASSERT_EQ(icon.pixel(x, y), picture.pixel(x / factor, y / factor))
                    << "factor " << factor << " pixel " << x << "," << y;
    }
}

// The SVG's squares painted into a picture, with a count of the squares over each pixel.
struct TDrawnSvg {
    QString viewBox;
    QString shapeRendering;
    QImage picture;
    // Row by row, at y * width + x: 0 is a pixel no square touches, 2 or more an overlap that the
    // picture alone would hide.
    std::vector<int> cover;
    int rects = 0;
    // Set when a square starts exactly where the one before it ended, on the same row and in the
    // same colour, so the two could have been one.
    bool adjacentRunsOfOneColour = false;
};

int IntAttribute(const QXmlStreamAttributes& attributes, const char* name) {
    bool ok = false;
    // A missing attribute reads as empty text, which fails the conversion like "1.5" does and
    // yields 0. EXPECT is used because gtest's ASSERT macros cannot stand in a function that
    // returns a value.
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    EXPECT_TRUE(ok) << "attribute " << name << " is not a whole number";
    return value;
}

// Reads only the small part of SVG that the icon is made of: one svg element and rects one pixel
// high. Anything else is reported as a test failure, and drawing goes on.
TDrawnSvg DrawSvg(const QByteArray& svg, int width, int height) {
    TDrawnSvg drawn;
    drawn.picture = QImage(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so those no square covers need a known value.
    drawn.picture.fill(Qt::transparent);
    drawn.cover.assign(size_t(width * height), 0);
    QXmlStreamReader reader(svg);
    // No square inside the picture has y = -1, so the first one can never pass for a continuation.
    int lastX = -1, lastY = -1;
    QRgb lastColour = 0;
    while (!reader.atEnd()) {
        // End tags and white space are skipped here. Malformed XML also ends the loop, as atEnd()
        // turns true on an error; the check after the loop tells the two apart.
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("svg")) {
            drawn.viewBox = attributes.value(QLatin1String("viewBox")).toString();
            drawn.shapeRendering = attributes.value(QLatin1String("shape-rendering")).toString();
            continue;
        }
        EXPECT_EQ(reader.name(), QLatin1String("rect"));
        ++drawn.rects;
        const int x = IntAttribute(attributes, "x");
        const int y = IntAttribute(attributes, "y");
        const int w = IntAttribute(attributes, "width");
        // The painting loop fills row y only, so it is right only for squares of height 1.
        EXPECT_EQ(IntAttribute(attributes, "height"), 1);
        QColor colour(attributes.value(QLatin1String("fill")).toString());
        EXPECT_TRUE(colour.isValid());
        if (attributes.hasAttribute(QLatin1String("fill-opacity"))) {
            colour.setAlphaF(attributes.value(QLatin1String("fill-opacity")).toFloat());
        }
        // Must run before the last values are replaced. lastX is the column just past the previous
        // square: one at x 3 of width 2 leaves 5. Alpha counts as part of the colour, so opaque
        // blue beside faint blue is no shared run.
        if (y == lastY && x == lastX && colour.rgba() == lastColour) {
            drawn.adjacentRunsOfOneColour = true;
        }
        lastX = x + w, lastY = y, lastColour = colour.rgba();
        for (int i = x; i < x + w; ++i) {
            // Skipping the pixel after the report keeps the index into cover within bounds.
            if (i < 0 || i >= width || y < 0 || y >= height) {
                ADD_FAILURE() << "square outside the picture at " << i << "," << y;
                continue;
            }
            // setPixel overwrites without blending, so a partly transparent fill keeps its own
            // alpha for the comparison.
            drawn.picture.setPixel(i, y, colour.rgba());
            ++drawn.cover[size_t(y * width + i)];
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return drawn;
}

TEST(PictureSvg, ItsSquaresDrawTheProgramPicture) {
    const QImage picture = ProgramPicture();
    const TDrawnSvg drawn = DrawSvg(PictureSvg(picture), 32, 32);
    EXPECT_EQ(drawn.viewBox, QStringLiteral("0 0 32 32"));
    EXPECT_EQ(drawn.shapeRendering, QStringLiteral("crispEdges"));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Exactly one square over every pixel means neither gaps nor overlaps, so the order in
            // which a viewer draws the squares cannot matter.
            ASSERT_EQ(drawn.cover[size_t(y * 32 + x)], 1) << "pixel " << x << "," << y;
            ASSERT_EQ(drawn.picture.pixel(x, y), picture.pixel(x, y)) << "pixel " << x << "," << y;
        }
    // Runs of one colour are one square each, so far fewer squares than pixels.
    EXPECT_FALSE(drawn.adjacentRunsOfOneColour);
    EXPECT_LT(drawn.rects, 32 * 32 / 2);
}

TEST(PictureSvg, LeavesOutTransparentPixelsAndKeepsPartialOpacity) {
    // Pixels 2 and 3 share a blue but differ in alpha, so they must stay two squares; with the red
    // one that makes three. An alpha of 51 is 0.2 of 255.
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(2, 0, qRgba(0, 0, 255, 255));
    picture.setPixel(3, 0, qRgba(0, 0, 255, 51));
    const TDrawnSvg drawn = DrawSvg(PictureSvg(picture), 4, 1);
    EXPECT_EQ(drawn.rects, 3);
    EXPECT_EQ(drawn.cover, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(drawn.picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(drawn.picture.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(drawn.picture.pixel(3, 0)), 51);
}

}  // namespace
