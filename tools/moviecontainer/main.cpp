// Wraps a movie file into the embedded-movie container the game window carries:
//   moviecontainer MOVIE OUTPUT [SOURCE-PATH]
// SOURCE-PATH is what the settings block records as the movie's source (informative only);
// it defaults to the movie's file name, so the build writes no path of the build machine.
#include "MovieContainer.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: moviecontainer MOVIE OUTPUT [SOURCE-PATH]\n");
        return 2;
    }
    const QString moviePath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);
    const QString sourcePath =
        argc == 4 ? QString::fromLocal8Bit(argv[3]) : QFileInfo(moviePath).fileName();

    QFile in(moviePath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "moviecontainer: %s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    MovieContainer container{in.readAll(), SettingsBlock::standard(sourcePath)};
    if (container.movie.size() > qsizetype(0xFFFFFFFFu)) {
        std::fprintf(stderr, "moviecontainer: %s: too large for a 32-bit movie length\n", argv[1]);
        return 1;
    }

    // Written whole or not at all, so a failed build leaves no half container behind.
    QSaveFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(container.toBytes()) < 0 || !out.commit()) {
        std::fprintf(stderr, "moviecontainer: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
