// Writes the seed corpora: small but real inputs of every reader, made with the project's own
// writers from the episodes' own packages, the pictures shrunk to a few pixels so each seed
// stays small enough for the fuzzer to mutate quickly.

#include "EpisodeMovie.h"
#include "EpisodeSchema.h"
#include "MovieBundleWriter.h"
#include "MovieContainer.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

// Creates missing folders on the way and replaces a file already there. A failed open or a short
// write ends the whole run with status 1, so the seeds after it are not written.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Paints in ARGB32 whatever format is asked for and converts at the end, since QPainter cannot
// draw on every format, indexed ones among them. The inner rectangle keeps two colours in the
// picture: at 8 × 6 it covers 4 × 3 pixels from (1, 1).
QImage sample(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(40, 90, 160, 200));
    QPainter p(&image);
    p.fillRect(1, 1, width / 2, height / 2, QColor(230, 200, 30));
    p.end();
    return image.convertToFormat(format);
}

QByteArray encode(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(50);
    writer.write(image);
    return bytes;
}

// A movie with the episode's real package and stand-in pictures of 8 × 6 pixels.
QByteArray trimmedMovie(const QString& root, int episode)
{
    zorvik::MovieBundleWriter writer;
    writer.add(zorvik::EpisodeMovie::packageEntry(),
               zorvik::EpisodeSchema::inlinedJson(QStringLiteral("%1/content/ep%2/episode.json").arg(root).arg(episode)));
    // Encoded once and shared by the five picture entries: levels 1 to 3, start and about.
    const QByteArray picture = encode(sample(8, 6), "JPEG");
    for (int level = 1; level <= 3; ++level)
        writer.add(zorvik::EpisodeMovie::levelPictureEntry(level), picture);
    writer.add(zorvik::EpisodeMovie::startPictureEntry(), picture);
    writer.add(zorvik::EpisodeMovie::aboutPictureEntry(), picture);
    // Just the four-letter marker that opens an Ogg page, so the movie has a sound entry but
    // nothing to play; the length leaves out the literal's closing zero.
    writer.add(QStringLiteral("sounds/clicksnd.ogg"), QByteArray("OggS", 4));
    return writer.toBytes();
}

// A one-pixel GIF: no writer for GIF ships with Qt, so it is spelled out.
QByteArray gif()
{
    return QByteArray::fromHex("474946383961" "0100" "0100" "800000" "ff0000" "000000"
                               "2c" "00000000" "0100" "0100" "00" "02024401" "00" "3b");
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the argument count is checked because Qt takes its own options out of argc and
    // argv, leaving the two folders.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source root> <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    for (int episode : {2, 5}) {
        write(QStringLiteral("%1/episode_json/ep%2.json").arg(out).arg(episode),
              zorvik::EpisodeSchema::inlinedJson(QStringLiteral("%1/content/ep%2/episode.json").arg(root).arg(episode)));
    }
    // The same bytes serve twice: alone for the movie reader and wrapped for the container reader.
    const QByteArray movie = trimmedMovie(root, 5);
    write(out + QStringLiteral("/movie/ep5-trimmed.movie"), movie);

    MovieContainer container;
    container.movie = movie;
    container.settings = SettingsBlock::standard(QStringLiteral("C:\\Zorvik\\episode5.movie"));
    write(out + QStringLiteral("/container/ep5-trimmed.container"), container.toBytes());
    // Both parts are replaced, so nothing of the full container is left in the one without a
    // movie.
    container.movie.clear();
    container.settings = SettingsBlock::standard(QString());
    write(out + QStringLiteral("/container/empty-movie.container"), container.toBytes());

    // No side is longer than 16 pixels, well inside the 256 × 256 cap of the picture target, so no
    // seed is refused for its size. The set varies the pixel layout (colour, alpha, palette, grey)
    // and, for JPEG, baseline against progressive.
    write(out + QStringLiteral("/picture/rgb.png"), encode(sample(12, 9), "PNG"));
    write(out + QStringLiteral("/picture/alpha.png"), encode(sample(7, 7, QImage::Format_ARGB32), "PNG"));
    write(out + QStringLiteral("/picture/palette.png"),
          encode(sample(9, 4).convertToFormat(QImage::Format_Indexed8), "PNG"));
    write(out + QStringLiteral("/picture/grey.png"), encode(sample(5, 11, QImage::Format_Grayscale8), "PNG"));
    write(out + QStringLiteral("/picture/baseline.jpg"), encode(sample(16, 8), "JPEG"));
    write(out + QStringLiteral("/picture/progressive.jpg"), encode(sample(16, 16), "JPEG", true));
    write(out + QStringLiteral("/picture/grey.jpg"), encode(sample(8, 8, QImage::Format_Grayscale8), "JPEG"));
    write(out + QStringLiteral("/picture/pixel.gif"), gif());
    return 0;
}
