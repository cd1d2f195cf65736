// sceneplace: chooses where each scene's numbers hide, and writes content/epN/sceneK.json.
//   sceneplace <episode.json> <pictures folder> [level …]
// Run by hand after the pictures change; the build only reads the JSON it writes, so a
// designer can adjust any number afterwards. zorvik-difficulty shows and measures the result. Scenes whose tints are fixed (the package's
// art.suitTints) are only measured, never rewritten.

#include "EpisodeSchema.h"
#include "LabPicture.h"
#include "NumberGlyph.h"
#include "SceneDifficulty.h"
#include "ScenePlacer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>

using namespace zorvik;

namespace {

// One number to a line, so that a scene reads and diffs well by hand.
QByteArray sceneText(const Scene& scene)
{
    // Qt's JSON writer either indents every nested object or puts the whole document on one line,
    // so the text is assembled by hand from pieces of this object.
    const QJsonObject o = EpisodeSchema::sceneToJson(scene);
    // Only the three keys spelled out in this function reach the file; a new key in sceneToJson
    // has to be added here as well.
    QByteArray out = "{\n  \"level\": " + QByteArray::number(scene.level) + ",\n  \"clickArea\": " +
                     QJsonDocument(o.value("clickArea").toArray()).toJson(QJsonDocument::Compact) + ",\n  \"numbers\": [\n";
    const QJsonArray numbers = o.value("numbers").toArray();
    for (int i = 0; i < numbers.size(); ++i) {
        out += "    " + QJsonDocument(numbers[i].toObject()).toJson(QJsonDocument::Compact);
        // JSON allows no comma after the last element: with twenty numbers, i = 18 still gets one
        // and i = 19 does not.
        out += i + 1 < numbers.size() ? ",\n" : "\n";
    }
    return out + "  ]\n}\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first; the tool then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args[0] is the program itself, so three entries mean an episode and a folder with no levels
    // named.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: sceneplace <episode.json> <pictures folder> [level …]\n");
        return 2;
    }
    try {
        const EpisodePackage package = EpisodeSchema::loadFile(args[1], EpisodeSchema::Scenes::Skip);
        const QString dir = QFileInfo(args[1]).absolutePath();
        QList<int> levels;
        // toInt turns a word that is not a number into 0, which then asks for level0.jpg.
        for (int i = 3; i < args.size(); ++i)
            levels << args[i].toInt();
        if (levels.isEmpty())
            levels = {1, 2, 3};
        // Levels run in rising order whatever the order typed; one given twice is handled twice.
        std::sort(levels.begin(), levels.end());
        auto pictureOf = [&](int level) {
            const QImage picture = QImage(QDir(args[2]).filePath(QStringLiteral("level%1.jpg").arg(level)))
                                       .convertToFormat(QImage::Format_RGB32);
            // Converting an image that failed to load gives a null image again, so one check after
            // the conversion is enough.
            if (picture.isNull())
                throw std::runtime_error("cannot read the picture of level " + std::to_string(level));
            return picture;
        };
        auto sceneFile = [&](int level) { return QDir(dir).filePath(QStringLiteral("scene%1.json").arg(level)); };
        for (int level : levels) {
            const QImage picture = pictureOf(level);
            const QString out = sceneFile(level);
            // A level listed here is measured from its existing scene file, and the continue below
            // skips the write.
            if (std::find(package.art.suitTints.begin(), package.art.suitTints.end(), level) != package.art.suitTints.end()) {
                const Scene scene = EpisodeSchema::loadSceneFile(out, level, package.art.levelSizes[std::size_t(level - 1)]);
                const place::LabPicture lab(picture, 2.0);
                const auto measured = place::SceneDifficulty(lab, scene.pictureSize).measure(scene, package.numberFace);
                // Numbers count from 1 and the vector from 0: hit1 reads numbers[0], so the scene
                // must hold its numbers in order.
                for (const auto& m : measured.numbers)
                    std::printf("episode %d level %d hit%d: fixed tint %s, size %.1f px, outline %.1f against %s, "
                            "legibility %.2f, glance %.2f\n",
                            package.episode, level, m.number, qPrintable(scene.numbers[std::size_t(m.number - 1)].tint.name()),
                            m.sight.size, m.sight.outline, qPrintable(LabColour::fromLab(m.sight.ring).name()),
                            m.sight.legibility(), m.sight.glance());
                continue;
            }
            place::ScenePlacer::Report report;
            // The placer keeps references to the package and the picture, so both must outlive it.
            place::ScenePlacer placer(package, level, picture, 2.0);
            // Placing finishes before the file is opened, since opening for writing empties it; if
            // placing throws, the old scene survives.
            const Scene scene = placer.place(&report);
            QFile file(out);
            if (!file.open(QIODevice::WriteOnly) || file.write(sceneText(scene)) < 0)
                throw std::runtime_error("cannot write " + out.toStdString());
            std::printf("episode %d level %d: sizes %.0f … %.0f px, legibility %.2f … %.2f, %d at a glance, "
                        "largest group %d, marking %.2f × random\n",
                        package.episode, level, report.minSize, report.maxSize, report.minLegibility, report.maxLegibility,
                        report.atAGlance, report.largestGroup, report.markingRatio);
        }
    } catch (const std::exception& e) {
        // An exception ends the whole run, but scenes written for earlier levels stay on disk.
        std::fprintf(stderr, "sceneplace: %s\n", e.what());
        return 1;
    }
    return 0;
}
