// The scalable icon as a software centre's indexer draws it (appstreamcli
// compose, from the SVG alone, into the folder GRIDMOOR_SVG_COMPOSE): its
// bitmaps are the program's picture scaled pixel for pixel, without blending.
#include <gtest/gtest.h>

#include <QImage>

#include "dialogs/ProgramPicture.h"
#include "packaging/DesktopIcons.h"

namespace {

TEST(SvgIcon, TheIndexerDrawsItAsTheBitmapIcons) {
    const QString icons = qEnvironmentVariable("GRIDMOOR_SVG_COMPOSE") +
                          QStringLiteral("/usr/share/swcatalog/icons/gridmoor");
    for (int size : {48, 64, 128}) {
        const QString path =
            icons + QStringLiteral("/%1x%1/io.github.gridmoor.Gridmoor.png").arg(size);
        const QImage drawn(path);
        ASSERT_FALSE(drawn.isNull()) << path.toStdString();
        ASSERT_EQ(drawn.size(), QSize(size, size));
        const QImage expected = gridmoor::ScaledToNearest(gridmoor::ProgramPicture(), size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y))
                    << "size " << size << " pixel " << x << "," << y;
    }
}

}  // namespace
