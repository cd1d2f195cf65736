// zorvik-difficulty: how hard the numbers of every scene are to find.
//   zorvik-difficulty OUTDIR [MOVIE …]
// Reads the movies the build packs, or the movie files given. Prints, for every scene and number, its size at the
// stage, its outline's contrast against the picture just round it and the texture's own edges
// there (its legibility through the lens), whether it shows at a glance over the whole screen,
// the shapes and grain it lies in, how many numbers share its band or group, and whether the
// picture alone marks the spot (its colour in the number's box against a ring round the box,
// beside random spots of the same size). Writes into OUTDIR, for
// every scene, epN-levelK-picture.png and epN-levelK-numbers.png (the picture alone, and the
// same with its twenty numbers as the game draws them), both at twice the stage scale; a
// contact sheet of all scenes (contact-sheet.png); and docs/difficulty.md's text and per-scene
// table (difficulty.md).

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

// One scene's results. They are kept until every movie has been read, because the table and the
// document are each written from the whole list at once.
struct SceneRow {
    int episode = 0, level = 0;
    SceneDifficulty::Result result;
    double maxContrast = 0;
};

// Loads one movie file whole and parses it. A file that cannot be opened or parsed throws with its
// path in the message, so main's catch ends the run with exit code 1 and a caller never holds a
// half-read movie.
EpisodeMovie readMovie(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + " (build the movies first)");
    QString error;
    // The result is an empty optional when the bytes do not parse; the reason is then in `error`,
    // which goes into the exception's text.
    std::optional<EpisodeMovie> movie = EpisodeMovie::fromBytes(file.readAll(), &error);
    if (!movie)
        throw std::runtime_error(path.toStdString() + ": " + error.toStdString());
    // `*movie` names an object inside a local optional, which a plain return would copy; the move
    // hands the movie's contents over instead.
    return std::move(*movie);
}

// The share of pixels where two pictures of one scene differ by more than a rounding step.
double differingShare(const QImage& a, const QImage& b)
{
    // Different sizes count as wholly different, so any limit below 1 rejects them. The check also
    // guards the loops, which index both pictures by the width and height of `a`.
    if (a.size() != b.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reading a line as QRgb needs 32-bit pixels, so both pictures must be in such a format;
        // main converts the stored picture to RGB32 before calling. Alpha is not compared.
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        // The tolerance holds for each channel by itself: red 100 against 102 is the same, 100
        // against 103 differs. A pixel counts once, however many of its channels are off.
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qRed(p[x]) - qRed(q[x])) > 2 || std::abs(qGreen(p[x]) - qGreen(q[x])) > 2 ||
                std::abs(qBlue(p[x]) - qBlue(q[x])) > 2)
                ++differing;
    }
    return double(differing) / (double(a.width()) * a.height());
}

// Builds the Markdown table, one row a scene in the order of `rows`. It serves both the document
// and the end of the printed output, so a change here shows in both. A new column needs its
// heading, its dashes in the second line and its marker in the row.
QString tableOf(const std::vector<SceneRow>& rows)
{
    // The band 12–34 in this heading is plain text, not taken from kSmallest and kLargest as in
    // the document's text, so a change of those constants has to be made here too.
    QString t = QStringLiteral(
        "| Episode | Level | Size px (min … median … max) | Outside 12–34 | Outline ΔE (min … max) | Legibility (min, median) | "
        "In a lens scan | At a glance | Largest group | Marking vs random | On plain ground |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const SceneRow& r : rows) {
        // The starting values give way to the first number's outline: outlines of 8.9 and 19.1
        // leave least at 8.9 and most at 19.1. The two are worked out here because they are taken
        // from the single numbers, while the row's other figures come ready in the result.
        double least = 1e9, most = 0;
        for (const auto& n : r.result.numbers) {
            least = std::min(least, n.sight.outline);
            most = std::max(most, n.sight.outline);
        }
        // Each arg() fills the lowest-numbered marker still left, so the calls below must stay in
        // the order of %1 to %15.
        t += QStringLiteral("| %1 | %2 | %3 … %4 … %5 | %6 | %7 … %8 | %9, %10 | %11 | %12 | %13 | %14 | %15 |\n")
                 .arg(r.episode)
                 .arg(r.level)
                 .arg(r.result.minSize, 0, 'f', 0)
                 .arg(r.result.medianSize, 0, 'f', 0)
                 .arg(r.result.maxSize, 0, 'f', 0)
                 .arg(r.result.outsideSizeBand)
                 .arg(least, 0, 'f', 1)
                 .arg(most, 0, 'f', 1)
                 .arg(r.result.minLegibility, 0, 'f', 2)
                 .arg(r.result.medianLegibility, 0, 'f', 2)
                 .arg(r.result.inScan)
                 .arg(r.result.atAGlance)
                 .arg(r.result.largestGroup)
                 .arg(r.result.markingRatio, 0, 'f', 2)
                 .arg(r.result.onPlainGround);
    }
    // With no rows this is the heading alone, still a valid table.
    return t;
}

// docs/difficulty.md: what the measures are, and the table.
QString documentOf(const std::vector<SceneRow>& rows)
{
    using D = SceneDifficulty;
    using S = place::NumberSight;
    // The thresholds are filled in from the constants of the measuring classes, so the text
    // follows them when they change. The calibration paragraph at the end has its figures written
    // out and must be edited by hand. The 21 markers are filled in order by the arg() chain below;
    // a new one in the middle means renumbering those after it and adding its arg() at the same
    // place. A percent sign straight before a digit would be taken for a marker.
    QString d = QStringLiteral(
        "# How hard the numbers are to find\n\n"
        "Written by `zorvik-difficulty OUTDIR` (tools/sceneplace/place-all.sh copies it here) from the movies the "
        "build packs, on each picture as the game draws it, at twice the stage density (the lens's scale). "
        "Colour differences are CIE76 ΔE where given as ΔE; where one difference is weighed against another "
        "they are CIE94, which counts a difference of hue among saturated colours for less than one of lightness, "
        "as the eye does in small shapes.\n\n"
        "- **Size**: the drawn number's larger extent at the stage. The lens shows about 31 stage px of scene; "
        "numbers keep to %1–%2 px (at most %3 a scene outside, none under %4 or over %5).\n"
        "- **Outline**: the tint against the picture in a ring from the first pixel no stroke covers to %6 device "
        "pixels out, cut into a 3 × 3 grid of pieces along the number, each piece by its own mean (so that a number "
        "laid across an edge shows on both sides). At least %7 ΔE.\n"
        "- **Legibility**: the outline (CIE94) over the texture's own edge contrast round the number (the mean "
        "difference between pixels a stage pixel apart within %8 device pixels of the strokes). Through the lens "
        "every number reads from %9; from %10 it is found in a first scan with the lens.\n"
        "- **At a glance**: what the number adds to the picture seen whole at the stage's scale (lightness blurred "
        "by σ %11, colour by σ %12 device pixels: the eye tells small shapes by lightness), over the blurred "
        "picture's own edges there. From %13 a number shows at a first look over the whole screen.\n"
        "- **Largest group**: the most numbers in one band or group of objects: numbers within %14 px of each "
        "other, or less than %15 px apart in height on ground of like colour (the picture's mean over %16 px round "
        "each, within %17 ΔE). At most %18.\n"
        "- **Marking vs random**: whether the picture alone marks where the numbers are: the picture's mean colour "
        "in each number's box against a ring round the box, the numbers' mean over that of random spots of the same "
        "sizes. At most %19.\n"
        "- **On plain ground**: numbers whose local detail is below %20; none of them may differ from it by more "
        "than %21 ΔE.\n\n"
        "Calibration: episode 5 level 1 (its placements and tints are the original game's table) plays closest to "
        "a fair search: about 3 numbers seen at a first look, 12 in a scan with the lens, every number 14–33 px. "
        "The thresholds above were set on it, on the picture first painted for it (there it measures 14–33 px, "
        "outlines 8.9–19.1 ΔE, 12 numbers in a lens scan, 3 at a glance: the 15 on the pond, the 20 on the far "
        "hill, the 3 on the cornfield; its 1 in foliage of its own colour and its 11 on the grass read below the "
        "floor), and on lens-size crops of numbers in place, scaled up three times, and whole pictures scaled to "
        "the stage. Its row below is measured on its picture as painted now. The placer aims each level 1 at 4 "
        "numbers at a glance, level 2 at 2 and level 3 at 1, with legibility from 1.0 to 1.75, 0.98 to 1.5 and "
        "0.95 to 1.28 (content/README.md, \"Adjusting a scene\").\n\n")
                    .arg(D::kSmallest).arg(D::kLargest).arg(D::kSizeStrays).arg(D::kHardSmallest).arg(D::kHardLargest)
                    .arg(S::kRingReach).arg(D::kOutlineFloor).arg(S::kEdgeReach).arg(D::kLegibilityFloor)
                    .arg(D::kScanLegibility).arg(S::kGlanceSigma).arg(S::kGlanceColourSigma).arg(D::kGlanceShows)
                    .arg(D::kGroupNear).arg(D::kBandHeight).arg(D::kGroundWindow).arg(D::kBandColour).arg(D::kGroupLimit)
                    .arg(D::kMarkingRatioLimit).arg(D::kPlainTexture).arg(D::kPlainContrastLimit);
    // The table is joined on after the markers are filled, so nothing in it can be mistaken for
    // one.
    return d + tableOf(rows);
}

} // namespace

// For each movie in turn, draws its scenes, checks the drawing, saves the pictures, then measures
// and prints. The contact sheet and the document follow once all scenes are done. Returns 2 when
// no OUTDIR is given, 1 after an exception and 0 otherwise. The first error ends the whole run,
// and files written before it stay in OUTDIR.
int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin as it is
    // constructed. The offscreen one needs no display, so the tool also runs on a build machine; a
    // value already in the environment is replaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt has taken its own options out of this list. The first entry is the program's name, so
    // fewer than two means OUTDIR is missing.
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zorvik-difficulty OUTDIR [MOVIE …]\n");
        return 2;
    }
    try {
        const QDir out(args[1]);
        // mkpath also makes missing parent directories and succeeds when the directory is already
        // there.
        if (!QDir().mkpath(out.path()))
            throw std::runtime_error("cannot make " + out.path().toStdString());
        // Keyed by episode, so scenes are measured and listed by rising episode number, whatever
        // order the movies were given in.
        std::map<int, QString> moviePaths;
        // The macro holds entries of the form episode=path, parted by commas: "5=/a/b" becomes key
        // 5 with path "/a/b". The path is everything after the first equals sign, so it may hold
        // further ones, but not a comma.
        for (const QString& pair : QStringLiteral(ZORVIK_DIFFICULTY_MOVIES).split(',', Qt::SkipEmptyParts))
            moviePaths[pair.section('=', 0, 0).toInt()] = pair.section('=', 1);
        if (args.size() > 2) {
            // Other movies than the build's (the same scenes before a change, say).
            moviePaths.clear();
            // Each movie is read here just for its episode number and read again in the main loop,
            // so that one at a time is held in memory. Of two movies with the same episode, the
            // later argument replaces the earlier.
            for (int i = 2; i < args.size(); ++i)
                moviePaths[readMovie(args[i]).package().episode] = args[i];
        }

        std::vector<SceneRow> rows;
        std::vector<std::pair<QString, QImage>> sheet;
        for (const auto& [episode, path] : moviePaths) {
            // Must be declared before `pictures`, which keeps a reference to it: locals are
            // destroyed in reverse order, so the movie outlives its user.
            const EpisodeMovie movie = readMovie(path);
            const ScenePictures pictures(movie);
            for (const Scene& scene : movie.package().scenes) {
                const int level = scene.level;
                const QString stem = QStringLiteral("ep%1-level%2").arg(episode).arg(level);
                const QImage picture = pictures.picture(level);
                const QImage numbers = pictures.numbers(level);
                // Drawn one picture pixel to one output pixel, the picture alone is the picture.
                const QImage stored = movie.picture(EpisodeMovie::levelPictureEntry(level)).convertToFormat(QImage::Format_RGB32);
                // This check comes before anything is saved or measured, since the measures look
                // up the picture at the numbers' places and would be wrong on a shifted drawing.
                // The limit allows one pixel in a thousand, which is 1430 pixels of a 1430 × 1000
                // picture.
                const double off = differingShare(picture, stored);
                if (off > 0.001)
                    throw std::runtime_error(stem.toStdString() + ": the drawn picture is not aligned with its pixels");
                // The pairs hold pointers, so the list copies no image. The .png ending of the
                // name makes QImage choose the format.
                for (const auto& [image, name] : {std::pair{&picture, "picture"}, std::pair{&numbers, "numbers"}})
                    if (!image->save(out.filePath(stem + "-" + name + ".png")))
                        throw std::runtime_error("cannot write " + out.filePath(stem + "-" + name + ".png").toStdString());

                // Measuring works on the picture without its numbers; these come from the scene's
                // data and the number face. The image with the numbers drawn is for the saved file
                // and the contact sheet.
                const place::LabPicture lab(picture, EpisodeMovie::kPictureDensity);
                const SceneDifficulty difficulty(lab, scene.pictureSize);
                SceneRow row{episode, level, difficulty.measure(scene, movie.package().numberFace), 0};
                std::printf("episode %d level %d\n", episode, level);
                std::printf("  number     at       size  outline  edges  legible  glance  structure  grain  group  "
                            "contrast  texture  marking  random\n");
                for (const auto& n : row.result.numbers) {
                    row.maxContrast = std::max(row.maxContrast, n.spot.contrast);
                    const auto& v = n.sight;
                    // The last four fields are flags, each blank unless its condition holds, so
                    // one number can carry several. Sizes exactly at either end of the band are
                    // not flagged, while a glance value exactly at its threshold is.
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
                // The sheet's size depends on the number of scenes, so the images wait here until
                // all are drawn. QImage shares its pixels, so this does not copy them.
                sheet.emplace_back(QStringLiteral("episode %1, level %2").arg(episode).arg(level), numbers);
            }
        }

        // The contact sheet: one row an episode, one column a level, each scene at 0.4 of its
        // drawn size with its numbers.
        const double k = 0.4;
        // For a stage of 715 × 500 drawn at twice its size, a scene shrinks to 572 × 400, and the
        // cell of 584 × 430 leaves room for the margins and the caption.
        const int cellW = int(715 * 2 * k) + 12, cellH = int(500 * 2 * k) + 30;
        // Adding 2 before dividing by 3 rounds the rows up: 7 scenes take 3 rows, 6 take 2.
        QImage contact(cellW * 3, cellH * int((sheet.size() + 2) / 3), QImage::Format_RGB32);
        contact.fill(QColor(40, 40, 40));
        QPainter p(&contact);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setPen(Qt::white);
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            // The place follows from the position in the list alone, so rows match episodes as
            // long as each episode has three scenes. Scene 4, counted from 0, goes to column 1,
            // row 1, at (590, 434).
            const QPoint at(int(i % 3) * cellW + 6, int(i / 3) * cellH + 4);
            p.drawText(QRect(at, QSize(cellW, 20)), Qt::AlignLeft | Qt::AlignVCenter, sheet[i].first);
            const QImage& img = sheet[i].second;
            // The picture starts 22 pixels below the caption's top, clear of its 20-pixel height.
            // The target rectangle does the scaling, which the smooth transform hint above keeps
            // from being jagged.
            p.drawImage(QRectF(at + QPoint(0, 22), QSizeF(img.width() * k, img.height() * k)), img);
        }
        // Painting ends before the image is saved, while the painter itself lives on to the end of
        // the block.
        p.end();
        if (!contact.save(out.filePath("contact-sheet.png")))
            throw std::runtime_error("cannot write the contact sheet");

        // An earlier difficulty.md in OUTDIR is overwritten. The text goes out as UTF-8 because it
        // holds characters such as Δ, σ and ….
        QFile table(out.filePath("difficulty.md"));
        if (!table.open(QIODevice::WriteOnly) || table.write(documentOf(rows).toUtf8()) < 0)
            throw std::runtime_error("cannot write the table");
        // Passed as an argument, not as the format, so that a percent sign in the table would
        // print as it is.
        std::printf("%s", qPrintable(tableOf(rows)));
    } catch (const std::exception& e) {
        // Errors go to stderr, which keeps them out of a redirected listing.
        std::fprintf(stderr, "zorvik-difficulty: %s\n", e.what());
        return 1;
    }
    return 0;
}
