// zorvik-difficulty: how hard the numbers of every scene are to find.
//   zorvik-difficulty OUTDIR [MOVIE …]
// Reads the movies the build packs, or the movie files given. Prints, for every scene and number, the tint's contrast
// against the picture beneath the number, the picture's local texture there, the visibility
// that makes, and whether the picture alone marks the spot (its colour in the number's box
// against a ring round the box, beside random spots of the same size). Writes into OUTDIR, for
// every scene, epN-levelK-picture.png and epN-levelK-numbers.png (the picture alone, and the
// same with its twenty numbers as the game draws them), both at twice the stage scale; a
// contact sheet of all scenes (contact-sheet.png); and the per-scene table (difficulty.md).

#include "ScenePictures.h"

#include "EpisodeMovie.h"
#include "LabPicture.h"
#include "SceneDifficulty.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

using namespace zorvik;
using place::SceneDifficulty;

namespace {

struct SceneRow {
    int episode = 0, level = 0;
    SceneDifficulty::Result result;
    double maxContrast = 0;
};

EpisodeMovie readMovie(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + " (build the movies first)");
    QString error;
    std::optional<EpisodeMovie> movie = EpisodeMovie::fromBytes(file.readAll(), &error);
    if (!movie)
        throw std::runtime_error(path.toStdString() + ": " + error.toStdString());
    return std::move(*movie);
}

// The share of pixels where two pictures of one scene differ by more than a rounding step.
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qRed(p[x]) - qRed(q[x])) > 2 || std::abs(qGreen(p[x]) - qGreen(q[x])) > 2 ||
                std::abs(qBlue(p[x]) - qBlue(q[x])) > 2)
                ++differing;
    }
    return double(differing) / (double(a.width()) * a.height());
}

QString tableOf(const std::vector<SceneRow>& rows)
{
    QString t = QStringLiteral(
        "| Episode | Level | Size px (min … median … max) | Outside 12–34 | Legibility (min, median) | In a lens scan | "
        "At a glance | Largest group | Marking vs random | Median contrast ΔE | On plain ground |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const SceneRow& r : rows)
        t += QStringLiteral("| %1 | %2 | %3 … %4 … %5 | %6 | %7, %8 | %9 | %10 | %11 | %12 | %13 | %14 |\n")
                 .arg(r.episode)
                 .arg(r.level)
                 .arg(r.result.minSize, 0, 'f', 0)
                 .arg(r.result.medianSize, 0, 'f', 0)
                 .arg(r.result.maxSize, 0, 'f', 0)
                 .arg(r.result.outsideSizeBand)
                 .arg(r.result.minLegibility, 0, 'f', 2)
                 .arg(r.result.medianLegibility, 0, 'f', 2)
                 .arg(r.result.inScan)
                 .arg(r.result.atAGlance)
                 .arg(r.result.largestGroup)
                 .arg(r.result.markingRatio, 0, 'f', 2)
                 .arg(r.result.medianContrast, 0, 'f', 1)
                 .arg(r.result.onPlainGround);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zorvik-difficulty OUTDIR [MOVIE …]\n");
        return 2;
    }
    try {
        const QDir out(args[1]);
        if (!QDir().mkpath(out.path()))
            throw std::runtime_error("cannot make " + out.path().toStdString());
        std::map<int, QString> moviePaths;
        for (const QString& pair : QStringLiteral(ZORVIK_DIFFICULTY_MOVIES).split(',', Qt::SkipEmptyParts))
            moviePaths[pair.section('=', 0, 0).toInt()] = pair.section('=', 1);
        if (args.size() > 2) {
            // Other movies than the build's (the same scenes before a change, say).
            moviePaths.clear();
            for (int i = 2; i < args.size(); ++i)
                moviePaths[readMovie(args[i]).package().episode] = args[i];
        }

        std::vector<SceneRow> rows;
        std::vector<std::pair<QString, QImage>> sheet;
        for (const auto& [episode, path] : moviePaths) {
            const EpisodeMovie movie = readMovie(path);
            const ScenePictures pictures(movie);
            for (const Scene& scene : movie.package().scenes) {
                const int level = scene.level;
                const QString stem = QStringLiteral("ep%1-level%2").arg(episode).arg(level);
                const QImage picture = pictures.picture(level);
                const QImage numbers = pictures.numbers(level);
                // Drawn one picture pixel to one output pixel, the picture alone is the picture.
                const QImage stored = movie.picture(EpisodeMovie::levelPictureEntry(level)).convertToFormat(QImage::Format_RGB32);
                const double off = differingShare(picture, stored);
                if (off > 0.001)
                    throw std::runtime_error(stem.toStdString() + ": the drawn picture is not aligned with its pixels");
                for (const auto& [image, name] : {std::pair{&picture, "picture"}, std::pair{&numbers, "numbers"}})
                    if (!image->save(out.filePath(stem + "-" + name + ".png")))
                        throw std::runtime_error("cannot write " + out.filePath(stem + "-" + name + ".png").toStdString());

                const place::LabPicture lab(picture, EpisodeMovie::kPictureDensity);
                const SceneDifficulty difficulty(lab, scene.pictureSize);
                SceneRow row{episode, level, difficulty.measure(scene, movie.package().numberFace), 0};
                std::printf("episode %d level %d\n", episode, level);
                std::printf("  number     at       size  outline  edges  legible  glance  structure  grain  group  "
                            "contrast  texture  marking  random\n");
                for (const auto& n : row.result.numbers) {
                    row.maxContrast = std::max(row.maxContrast, n.spot.contrast);
                    const auto& v = n.sight;
                    std::printf("  hit%-4d (%3.0f, %3.0f) %5.1f %8.1f %6.1f %8.2f %7.2f %10.1f %6.1f %6d %9.1f %8.1f %8.1f %7.1f%s%s%s%s\n",
                                n.number, n.at.x(), n.at.y(), v.size, v.outline, v.edges, v.legibility(), v.glance(),
                                v.structure, v.grain, n.group, n.spot.contrast, n.spot.texture, n.spot.marking, n.typicalMarking,
                                v.legibility() < SceneDifficulty::kLegibilityFloor ? "  unreadable" : "",
                                v.glance() >= SceneDifficulty::kGlanceShows ? "  at a glance" : "",
                                v.size < SceneDifficulty::kSmallest || v.size > SceneDifficulty::kLargest ? "  size" : "",
                                n.spot.marking > SceneDifficulty::kMarkingRatioLimit * n.typicalMarking ? "  marked" : "");
                }
                std::printf("  sizes %.0f … %.0f px (%d outside the band); legibility from %.2f, median %.2f; %d in a lens scan, "
                            "%d at a glance; largest group %d; marking %.2f × random; %d on plain ground, %d standing out\n\n",
                            row.result.minSize, row.result.maxSize, row.result.outsideSizeBand, row.result.minLegibility,
                            row.result.medianLegibility, row.result.inScan, row.result.atAGlance, row.result.largestGroup,
                            row.result.markingRatio, row.result.onPlainGround, row.result.standingOut);
                rows.push_back(row);
                sheet.emplace_back(QStringLiteral("episode %1, level %2").arg(episode).arg(level), numbers);
            }
        }

        // The contact sheet: one row an episode, one column a level, each scene at 0.4 of its
        // drawn size with its numbers.
        const double k = 0.4;
        const int cellW = int(715 * 2 * k) + 12, cellH = int(500 * 2 * k) + 30;
        QImage contact(cellW * 3, cellH * int((sheet.size() + 2) / 3), QImage::Format_RGB32);
        contact.fill(QColor(40, 40, 40));
        QPainter p(&contact);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setPen(Qt::white);
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            const QPoint at(int(i % 3) * cellW + 6, int(i / 3) * cellH + 4);
            p.drawText(QRect(at, QSize(cellW, 20)), Qt::AlignLeft | Qt::AlignVCenter, sheet[i].first);
            const QImage& img = sheet[i].second;
            p.drawImage(QRectF(at + QPoint(0, 22), QSizeF(img.width() * k, img.height() * k)), img);
        }
        p.end();
        if (!contact.save(out.filePath("contact-sheet.png")))
            throw std::runtime_error("cannot write the contact sheet");

        QFile table(out.filePath("difficulty.md"));
        if (!table.open(QIODevice::WriteOnly) || table.write(tableOf(rows).toUtf8()) < 0)
            throw std::runtime_error("cannot write the table");
        std::printf("%s", qPrintable(tableOf(rows)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvik-difficulty: %s\n", e.what());
        return 1;
    }
    return 0;
}
