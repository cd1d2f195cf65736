// artgen: paints an episode's pictures from its package source.
//   artgen <episode.json> <output folder> [--png]
// Writes level1.jpg … level3.jpg, start.jpg and about.jpg (JPEG quality 90; --png adds PNG copies
// for looking at). Fails with the file and field when the package is wrong.

#include "ArtGenerator.h"
#include "EpisodeSchema.h"
#include "PackageError.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

using namespace zorvik;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // fonts need the platform's font database
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: artgen <episode.json> <output folder> [--png]\n");
        return 2;
    }
    try {
        EpisodePackage package = EpisodeSchema::loadFile(args[1], EpisodeSchema::Scenes::Skip);
        const QString dir = QFileInfo(args[1]).absolutePath();
        for (int level : package.art.suitTints) {
            const QString scene = QDir(dir).filePath(QStringLiteral("scene%1.json").arg(level));
            package.scenes[std::size_t(level - 1)] = EpisodeSchema::loadSceneFile(scene, level, package.art.levelSizes[std::size_t(level - 1)]);
        }
        QDir().mkpath(args[2]);
        art::ArtGenerator generator(package);
        for (art::Picture picture : {art::Picture::Level1, art::Picture::Level2, art::Picture::Level3,
                                     art::Picture::StartPage, art::Picture::AboutPage}) {
            const QImage image = generator.paint(picture);
            const QString path = QDir(args[2]).filePath(art::ArtGenerator::fileName(picture));
            QImageWriter writer(path, "jpeg");
            writer.setQuality(art::ArtGenerator::kJpegQuality);
            writer.setOptimizedWrite(true);
            if (!writer.write(image)) {
                std::fprintf(stderr, "artgen: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
                return 1;
            }
            if (args.contains(QStringLiteral("--png")))
                image.save(QString(path).replace(".jpg", ".png"));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
