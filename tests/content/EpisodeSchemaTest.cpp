/*
 * Checks the episode package reader and the movie packer, mainly by damaging good packages and
 * requiring a PackageError that names the file and the field at fault. Most cases take a package
 * from inlinedPackage(), change it with edited(), and hand it to the schema in memory or to the
 * packer through a temporary directory. Where an exception is expected, a call that returns
 * normally is recorded as a failure. The moviepack program is judged by its exit code and error
 * output instead, and a packed movie by the error string it gives back.
 */
#include "ContentPaths.h"
#include "EpisodeMovie.h"
#include "EpisodeSchema.h"
#include "MovieBundleWriter.h"
#include "MoviePacker.h"
#include "PackageError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

using zorvik::EpisodeSchema;
using zorvik::PackageError;

namespace {

// Gives the package with its scenes held inside the document, so a path such as
// scenes/0/numbers/4/tint can reach into them and a copy written elsewhere needs no scene files
// beside it.
QJsonObject inlinedPackage(int episode)
{
    return QJsonDocument::fromJson(EpisodeSchema::inlinedJson(content_paths::package(episode))).object();
}

// Sets a value at a path of object keys and array indexes inside a JSON document.
void setAt(QJsonValueRef ref, QStringList path, const QJsonValue& value)
{
    if (path.isEmpty()) {
        ref = value;
        return;
    }
    const QString head = path.takeFirst();
    // A step that parses as a whole number is an array index, so an object key made of digits
    // cannot be reached. In art/levels/1/width, the 1 picks the second level. The index must
    // already exist in the array.
    bool isIndex = false;
    const int index = head.toInt(&isIndex);
    if (isIndex) {
        QJsonArray a = ref.toArray();
        setAt(a[index], path, value);
        // toArray() returned a copy, so the change is lost unless each level writes its copy back
        // through ref.
        ref = a;
    } else {
        // The path now holds what follows head. When nothing follows, Undefined removes the key,
        // which makes the missing-field cases. Otherwise o[head] creates an absent key, which is
        // how the colour case adds an unknown field.
        QJsonObject o = ref.toObject();
        if (path.isEmpty() && value.isUndefined())
            o.remove(head);
        else
            setAt(o[head], path, value);
        ref = o;
    }
}

QJsonObject edited(QJsonObject root, const QString& path, const QJsonValue& value)
{
    // A QJsonValueRef must point into a container, so the root is wrapped as the only element of
    // an array. The root came by value, and the caller's document stays as it was.
    QJsonArray holder{root};
    setAt(holder[0], path.split('/'), value);
    return holder[0].toObject();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failure here returns from this helper only; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(EpisodeSchema, EveryCommittedPackageIsValidWithItsCatalogueValues)
{
    for (int episode : content_paths::kEpisodes) {
        SCOPED_TRACE(episode);
        const zorvik::EpisodePackage p = EpisodeSchema::loadFile(content_paths::package(episode));
        EXPECT_EQ(p.episode, episode);
        EXPECT_EQ(p.bonusCodes.size(), 3u);
        for (const zorvik::Scene& s : p.scenes)
            EXPECT_EQ(s.numbers.size(), 20u);
    }
}

TEST(EpisodeSchema, AWrongOrMissingFieldIsNamedWithItsFile)
{
    const QJsonObject good = inlinedPackage(5);
    // The path uses the slashes edited() splits on, while the field uses the dotted form found in
    // errors. They can name different fields: setting options/highScorePage to "own" makes
    // options.ownHighScorePage the missing one. The problem is a fragment of the message, not its
    // whole text.
    struct Case { const char* path; QJsonValue value; const char* field; const char* problem; };
    // Indexes count from 0 but numbers and levels from 1: numbers[2] must hold 3, and scenes[1]
    // must be level 2.
    const Case cases[] = {
        {"gameId", QJsonValue::Undefined, "gameId", "missing"},
        {"gameId", "885", "gameId", "expected a number"},
        {"episode", 0, "episode", "outside"},
        {"pageLayout", QJsonValue::Undefined, "pageLayout", "missing"},
        {"engine", "newest", "engine", "not one of"},
        {"trackingId", "5A0C3E71", "trackingId", "lower-case"},
        {"colour", "red", "colour", "unknown field"},
        {"options/autoPauseDelayMs", 1.5, "options.autoPauseDelayMs", "whole number"},
        {"options/levelSeconds", QJsonArray{300, 300}, "options.levelSeconds", "expected 3 entries"},
        {"options/ownHighScorePage", "/zorvik5/scores.html", "options.ownHighScorePage", "only for an episode"},
        {"options/highScorePage", "own", "options.ownHighScorePage", "missing"},
        {"art/theme", "moon", "art.theme", "not one of"},
        {"art/levels/1/width", 10, "art.levels[1].width", "outside"},
        {"bonusCodes/0/code", "47QZклевер1", "bonusCodes[0].code", "Cyrillic"},
        {"bonusCodes/1/place", "level2", "bonusCodes[1].place", "has a code already"},
        {"bonusCodes/2/text", "scoreBoard", "bonusCodes[2].text", "not one of"},
        {"scenes/0/numbers/4/tint", "red", "scenes[0].numbers[4].tint", "#rrggbb"},
        {"scenes/1/numbers/2/number", 4, "scenes[1].numbers[2].number", "expected 3"},
        {"scenes/2/numbers/7/frames/3", QJsonArray{2.5, 1.5}, "scenes[2].numbers[7].frames[3]", "alpha"},
        {"scenes/0/numbers/3/a", 0, "scenes[0].numbers[3].a", "flattens"},   // hit4 stands upright: a = 0 leaves no width
        {"scenes/2/numbers/9/filter", QJsonObject{{"kind", "glow"}, {"blur", 2}}, "scenes[2].numbers[9].filter.strength", "missing"},
        {"scenes/0/numbers", QJsonArray{}, "scenes[0].numbers", "expected 20 entries"},
        {"scenes/1/level", 1, "scenes[1].level", "expected 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            // The document is passed in memory; the name given here is the one the error must
            // carry back. Each case edits a fresh copy of the good package, so cases do not build
            // on each other.
            EpisodeSchema::fromJson(edited(good, c.path, c.value), "ep5/episode.json", QString());
            ADD_FAILURE() << "accepted";
        } catch (const PackageError& e) {
            EXPECT_EQ(e.file(), "ep5/episode.json");
            EXPECT_EQ(e.field().toStdString(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(EpisodeSchema, ErrorsInSceneFilesNameTheSceneFile)
{
    QTemporaryDir dir;
    // Read as it stands, not inlined, so that the scenes remain references to files which the
    // loader has to open.
    QJsonObject root = QJsonDocument::fromJson([] {
        QFile f(content_paths::package(7));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }()).object();
    writeFile(dir.filePath("episode.json"), QJsonDocument(root).toJson());
    // The unchanged copy must load first; otherwise the failures below could come from the copying
    // and not from the damage.
    const zorvik::EpisodePackage p = [&] {
        for (int level = 1; level <= 3; ++level)
            QFile::copy(QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep7/scene%1.json").arg(level),
                        dir.filePath(QStringLiteral("scene%1.json").arg(level)));
        return EpisodeSchema::loadFile(dir.filePath("episode.json"));
    }();
    EXPECT_EQ(p.scenes[1].numbers[0].number, 1);

    QFile scene(dir.filePath("scene2.json"));
    ASSERT_TRUE(scene.open(QIODevice::ReadOnly));
    QJsonObject s = QJsonDocument::fromJson(scene.readAll()).object();
    scene.close();
    // edited() works on a copy, so s stays whole and can restore this file further down.
    writeFile(dir.filePath("scene2.json"), QJsonDocument(edited(s, "numbers/11/hitArea", QJsonValue::Undefined)).toJson());
    try {
        EpisodeSchema::loadFile(dir.filePath("episode.json"));
        ADD_FAILURE() << "accepted";
    } catch (const PackageError& e) {
        EXPECT_EQ(e.file(), dir.filePath("scene2.json"));
        // The path starts inside the scene file, so it has no scenes[1] prefix, unlike the errors
        // for an inlined package.
        EXPECT_EQ(e.field(), "numbers[11].hitArea");
    }

    // Scene 2 is made good again so that the only damage left is in scene 3.
    writeFile(dir.filePath("scene2.json"), QJsonDocument(s).toJson());
    // The text breaks off inside the object, so parsing fails before a field can be examined; only
    // the file and the message are checked.
    writeFile(dir.filePath("scene3.json"), "{ \"level\": 3, ");
    try {
        EpisodeSchema::loadFile(dir.filePath("episode.json"));
        ADD_FAILURE() << "accepted";
    } catch (const PackageError& e) {
        EXPECT_EQ(e.file(), dir.filePath("scene3.json"));
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos) << e.what();
    }
}

TEST(EpisodeSchema, MoviepackFailsTheBuildNamingFileAndField)
{
    QTemporaryDir dir;
    QFile source(content_paths::package(9));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
    root = edited(root, "art/seed", -4);
    // Absolute paths, because this copy sits in a temporary directory with no scene files beside
    // it. That leaves art.seed as the one deliberate error.
    root = edited(root, "scenes", QJsonArray{QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep9/scene1.json"),
                                             QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep9/scene2.json"),
                                             QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep9/scene3.json")});
    writeFile(dir.filePath("episode.json"), QJsonDocument(root).toJson());

    QProcess pack;
    pack.start(content_paths::moviepack(), {dir.filePath("episode.json"), content_paths::pictures(9), dir.filePath("out.movie")});
    // This is also false when the program could not be started or is still running after 60
    // seconds. The exit code means something only once it has finished.
    ASSERT_TRUE(pack.waitForFinished(60000));
    EXPECT_NE(pack.exitCode(), 0);
    const QString err = QString::fromUtf8(pack.readAllStandardError());
    EXPECT_TRUE(err.contains(dir.filePath("episode.json") + ": field 'art.seed'")) << err.toStdString();
    // A failed run must leave no output behind that a build could take for a finished movie.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.movie")));
}

TEST(EpisodeSchema, PackingNeedsTheNumberFaceInstalled)
{
    QTemporaryDir dir;
    QJsonObject root = inlinedPackage(6);
    // The test relies on no installed font having this family name.
    root = edited(root, "numberFace/family", "No Such Face Anywhere");
    writeFile(dir.filePath("episode.json"), QJsonDocument(root).toJson());
    try {
        zorvik::MoviePacker::pack({dir.filePath("episode.json"), content_paths::pictures(6), {}});
        ADD_FAILURE() << "packed";
    } catch (const PackageError& e) {
        EXPECT_EQ(e.field(), "numberFace.family");
    }
}

TEST(EpisodeSchema, PackingNeedsAPageLayoutThatFitsThePackage)
{
    struct Case { const char* path; QJsonValue value; const char* field; const char* problem; };
    // The field blamed need not be the one changed: the reef layout is reported against
    // options.walkThrough, and the nightCity layout against engine. These results depend on the
    // other settings in episode 5's package.
    const Case cases[] = {
        {"pageLayout", "moon", "pageLayout", "no page layout 'moon'"},
        // A layout with no walkthrough key, for an episode with the walkthrough.
        {"pageLayout", "reef", "options.walkThrough", "no place for the walkthrough key"},
        // The later engine looks up messages and a number row the earlier engine's pages lack.
        {"engine", "later", "engine", "page layout 'meadow'"},
        {"pageLayout", "nightCity", "engine", "page layout 'nightCity'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case has its own directory, deleted at the end of the pass, so no package is left
        // over for the next.
        QTemporaryDir dir;
        writeFile(dir.filePath("episode.json"), QJsonDocument(edited(inlinedPackage(5), c.path, c.value)).toJson());
        try {
            zorvik::MoviePacker::pack({dir.filePath("episode.json"), content_paths::pictures(5), {}});
            ADD_FAILURE() << "packed";
        } catch (const PackageError& e) {
            EXPECT_EQ(e.field().toStdString(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(EpisodeSchema, APackedMovieReadsNoFilesOfItsOwn)
{
    // A movie naming scene files instead of carrying its scenes is refused, not followed.
    QJsonObject root = inlinedPackage(2);
    // The first entry is a file that exists on Unix systems, so a reader that followed it would
    // find something to open. The refusal must come from the entry being a name, not from a failed
    // open.
    root = edited(root, "scenes", QJsonArray{"/etc/passwd", "scene2.json", "scene3.json"});
    zorvik::MovieBundleWriter w;
    w.add(zorvik::EpisodeMovie::packageEntry(), QJsonDocument(root).toJson());
    QString error;
    EXPECT_FALSE(zorvik::EpisodeMovie::fromBytes(w.toBytes(), &error));
    EXPECT_TRUE(error.contains("scenes[0]")) << error.toStdString();
}
