// moviepack: validates an episode package and packs the episode's movie file.
//   moviepack <episode.json> <pictures folder> <output movie> [name=path …]
// Each name=path adds a named file (for instance sounds/bgsnd.ogg=/…/bgsnd.ogg). The output is
// written only when everything is valid, and is the same bytes for the same inputs.

#include "MoviePacker.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

using namespace zorvik;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // JPEG decoding goes through Qt's image plugins
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: moviepack <episode.json> <pictures folder> <output movie> [name=path …]\n");
        return 2;
    }
    try {
        MoviePacker::Input input{args[1], args[2], {}};
        for (int i = 4; i < args.size(); ++i) {
            if (args[i].isEmpty())
                continue;   // the build passes an empty list as one empty argument
            const qsizetype eq = args[i].indexOf('=');
            if (eq <= 0) {
                std::fprintf(stderr, "moviepack: '%s' is not name=path\n", qPrintable(args[i]));
                return 2;
            }
            input.files.emplace_back(args[i].left(eq), args[i].mid(eq + 1));
        }
        const QByteArray movie = MoviePacker::pack(input);
        QSaveFile out(args[3]);
        if (!out.open(QIODevice::WriteOnly) || out.write(movie) != movie.size() || !out.commit()) {
            std::fprintf(stderr, "moviepack: %s: cannot write: %s\n", qPrintable(args[3]), qPrintable(out.errorString()));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "moviepack: %s\n", e.what());
        return 1;
    }
    return 0;
}
