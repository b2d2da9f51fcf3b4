// Writes the program's picture as the PNG icon of the desktop entry.
#include <QImage>
#include <cstdio>

#include "dialogs/ProgramPicture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gridmoor-icon <file.png>\n");
        return 2;
    }
    const QImage picture = gridmoor::ProgramPicture().convertToFormat(QImage::Format_ARGB32);
    if (!picture.save(argv[1], "PNG")) {
        std::fprintf(stderr, "gridmoor-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
