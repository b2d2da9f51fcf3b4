// Writes the desktop icons of the program's picture into a hicolor theme
// folder: NxN/apps/<name>.png for every size given and scalable/apps/<name>.svg.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "dialogs/ProgramPicture.h"
#include "packaging/DesktopIcons.h"

namespace {

// QFile buffers what it is given, so a full disk may show only at the flush; that is why its
// result counts as well.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// Makes `folder` under the theme and returns the path of the icon file in it.
QString IconPath(const QString& theme, const QString& folder, const QString& fileName) {
    const QString path = theme + QLatin1Char('/') + folder + QStringLiteral("/apps");
    // Creates missing parent folders too and accepts an existing one. The result is not checked
    // here: if the folder is missing, writing the icon into it fails and is reported by the
    // caller.
    QDir().mkpath(path);
    return path + QLatin1Char('/') + fileName;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gridmoor-icon <hicolor folder> <icon name> [size...]\n");
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage picture = gridmoor::ProgramPicture();
    for (int i = 3; i < argc; ++i) {
        // Text without a leading number becomes 0 and is refused. Sizes are handled in order, so
        // icons written before a bad one stay in the folder.
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "gridmoor-icon: bad size %s\n", argv[i]);
            return 2;
        }
        // Both markers take the same number, so 48 gives the folder 48x48.
        const QString path =
            IconPath(theme, QStringLiteral("%1x%1").arg(size), name + QStringLiteral(".png"));
        if (!gridmoor::ScaledToNearest(picture, size, size).save(path, "PNG")) {
            std::fprintf(stderr, "gridmoor-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // The SVG is written even when no sizes are given, and comes last, so an earlier failure
    // leaves it unwritten.
    const QString svgPath =
        IconPath(theme, QStringLiteral("scalable"), name + QStringLiteral(".svg"));
    if (!WriteFile(svgPath, gridmoor::PictureSvg(picture))) {
        std::fprintf(stderr, "gridmoor-icon: cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    return 0;
}
