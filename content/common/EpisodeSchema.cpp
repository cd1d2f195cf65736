/*
 * Reads an episode package from JSON and refuses whatever does not fit by throwing PackageError
 * with the file and, for a bad field, its path. loadFile parses a file and hands the object to
 * fromJson, which reads each part through Fields and sends scenes, inline or from their own files,
 * to sceneFromJson. The order inside fromJson matters: the art sizes come before the codes and
 * scenes whose positions they bound. inlinedJson and sceneToJson go the other way and produce JSON
 * that these readers take.
 */
#include "EpisodeSchema.h"

#include "PackageError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>
#include <initializer_list>

namespace zorvik {

namespace {

// Only the art theme is held to this list; the music theme may be any non-empty text.
const QStringList kThemes = {"meadow", "glacier", "jungle", "nightCity", "desert", "reef", "autumnVillage"};
constexpr double kMaxExactInteger = 9007199254740992.0;   // 2^53: larger seeds lose digits in JSON

// Typed access to one JSON object; every failure names the file and the dotted field path.
class Fields {
public:
    Fields(const QJsonObject& object, const QString& file, const QString& path)
        : object_(object), file_(file), path_(path) {}

    // As this never returns, a reader can use a value straight after its check, with no else
    // branch.
    [[noreturn]] void fail(const QString& key, const QString& problem) const
    {
        throw PackageError(file_, at(key), problem);
    }

    // With path_ "bonusCodes[1]" and key "code" this gives "bonusCodes[1].code"; at the root the
    // path is empty and the key stands alone, without a leading dot.
    QString at(const QString& key) const { return path_.isEmpty() ? key : path_ + '.' + key; }

    // Catches misspelt optional fields: without it "filtr" on a number would be ignored and the
    // number would simply load with no filter.
    void onlyKeys(std::initializer_list<const char*> allowed) const
    {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool known = false;
            for (const char* k : allowed)
                known = known || it.key() == QLatin1String(k);
            if (!known)
                fail(it.key(), QStringLiteral("unknown field"));
        }
    }

    bool has(const QString& key) const { return object_.contains(key); }

    QJsonValue value(const QString& key) const
    {
        if (!object_.contains(key))
            fail(key, QStringLiteral("missing"));
        return object_.value(key);
    }

    // Both bounds are inclusive. A number written as text, such as "5", is refused rather than
    // converted.
    double number(const QString& key, double lo, double hi) const
    {
        const QJsonValue v = value(key);
        if (!v.isDouble())
            fail(key, QStringLiteral("expected a number"));
        return checkRange(key, v.toDouble(), lo, hi);
    }

    // JSON numbers arrive as doubles, so wholeness is tested by hand: 2.5 differs from its floor 2
    // and fails, while 3.0 passes. The cast is exact because no caller allows a bound beyond 2^53.
    qint64 integer(const QString& key, double lo, double hi) const
    {
        const double d = number(key, lo, hi);
        if (d != std::floor(d))
            fail(key, QStringLiteral("expected a whole number, got %1").arg(d));
        return qint64(d);
    }

    bool boolean(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isBool())
            fail(key, QStringLiteral("expected true or false"));
        return v.toBool();
    }

    // Empty text counts as an error, so an optional field is left out of the JSON, not set to "".
    QString string(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isString() || v.toString().isEmpty())
            fail(key, QStringLiteral("expected a non-empty text"));
        return v.toString();
    }

    QString oneOf(const QString& key, const QStringList& choices) const
    {
        const QString s = string(key);
        if (!choices.contains(s))
            fail(key, QStringLiteral("'%1' is not one of: %2").arg(s, choices.join(", ")));
        return s;
    }

    QColor colour(const QString& key) const
    {
        // The pattern runs before QColor sees the text, because QColor would also take colour
        // names and short forms such as "#fff".
        static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
        const QJsonValue v = value(key);
        if (!v.isString() || !hex.match(v.toString()).hasMatch())
            fail(key, QStringLiteral("expected a colour written #rrggbb"));
        return QColor(v.toString());
    }

    QJsonObject object(const QString& key) const
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            fail(key, QStringLiteral("expected an object"));
        return v.toObject();
    }

    QJsonArray array(const QString& key, int minSize, int maxSize) const
    {
        const QJsonValue v = value(key);
        if (!v.isArray())
            fail(key, QStringLiteral("expected a list"));
        const QJsonArray a = v.toArray();
        if (a.size() < minSize || a.size() > maxSize) {
            // A fixed-length list gets the shorter message; a range such as the 3 to 4 frames
            // names both ends.
            fail(key, minSize == maxSize ? QStringLiteral("expected %1 entries, got %2").arg(minSize).arg(a.size())
                                         : QStringLiteral("expected %1 to %2 entries, got %3")
                                               .arg(minSize).arg(maxSize).arg(a.size()));
        }
        return a;
    }

    // A list of numbers, each within [lo, hi].
    std::vector<double> numbers(const QString& key, int count, double lo, double hi) const
    {
        const QJsonArray a = array(key, count, count);
        std::vector<double> out;
        for (int i = 0; i < a.size(); ++i) {
            // The index becomes part of the key, so a bad second value of hitArea is reported as
            // "hitArea[1]".
            const QString k = QStringLiteral("%1[%2]").arg(key).arg(i);
            if (!a[i].isDouble())
                fail(k, QStringLiteral("expected a number"));
            out.push_back(checkRange(k, a[i].toDouble(), lo, hi));
        }
        return out;
    }

    Fields child(const QString& key) const { return Fields(object(key), file_, at(key)); }

    // Extends the path by one list entry: the fourth number of an inline first scene reports under
    // "scenes[0].numbers[3]", the same number in a scene file under "numbers[3]".
    Fields element(const QJsonArray& array, const QString& key, int index) const
    {
        const QString k = QStringLiteral("%1[%2]").arg(key).arg(index);
        if (!array[index].isObject())
            fail(k, QStringLiteral("expected an object"));
        return Fields(array[index].toObject(), file_, at(k));
    }

    const QString& file() const { return file_; }

private:
    double checkRange(const QString& key, double d, double lo, double hi) const
    {
        // NaN compares false with both bounds and would slip through without the isfinite test.
        if (!std::isfinite(d) || d < lo || d > hi)
            fail(key, QStringLiteral("%1 is outside %2 … %3").arg(d).arg(lo).arg(hi));
        return d;
    }

    // Held by value, since child() and element() build a Fields from a temporary object that is
    // gone once they return.
    QJsonObject object_;
    QString file_;
    QString path_;
};

// Reads a whole file as one JSON object. Its errors carry an empty field, as they concern the file
// and not one entry in it.
QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackageError(path, QString(), QStringLiteral("cannot read: %1").arg(file.errorString()));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw PackageError(path, QString(), QStringLiteral("not valid JSON at byte %1: %2")
                                                .arg(error.offset).arg(error.errorString()));
    if (!doc.isObject())
        throw PackageError(path, QString(), QStringLiteral("expected a JSON object"));
    return doc.object();
}

// Every option must be present even though EngineOptions has defaults. The exception is
// ownHighScorePage, which is required with "own" and refused with "general".
EngineOptions readOptions(const Fields& f)
{
    f.onlyKeys({"walkThrough", "walkThroughHandCursor", "clockUnselectable", "autoPauseDelayMs",
                "bannerTweenSeconds", "nextLevelSlideSeconds", "publisherDomainAccess", "highScorePage",
                "ownHighScorePage", "levelSeconds"});
    EngineOptions o;
    o.walkThrough = f.boolean("walkThrough");
    o.walkThroughHandCursor = f.boolean("walkThroughHandCursor");
    o.clockUnselectable = f.boolean("clockUnselectable");
    o.autoPauseDelayMs = int(f.integer("autoPauseDelayMs", 0, 60000));
    o.bannerTweenSeconds = f.number("bannerTweenSeconds", 0, 10);
    o.nextLevelSlideSeconds = f.number("nextLevelSlideSeconds", 0, 10);
    o.publisherDomainAccess = f.boolean("publisherDomainAccess");
    o.highScorePage = f.oneOf("highScorePage", {"general", "own"}) == QLatin1String("own")
                          ? EngineOptions::HighScorePage::Own
                          : EngineOptions::HighScorePage::General;
    // An episode with a high-score page of its own names it: a path on the publisher's site.
    if (o.highScorePage == EngineOptions::HighScorePage::Own) {
        // The first character must be a slash, and colons, question marks and spaces are not in
        // the set: "/games/scores.html" passes, "scores.html" and "/scores?x=1" fail.
        static const QRegularExpression path(QStringLiteral("^/[A-Za-z0-9._~/-]*$"));
        o.ownHighScorePage = f.string("ownHighScorePage");
        if (!path.match(o.ownHighScorePage).hasMatch())
            f.fail(QStringLiteral("ownHighScorePage"), QStringLiteral("expected a path on the site, from '/'"));
    } else if (f.has("ownHighScorePage")) {
        f.fail(QStringLiteral("ownHighScorePage"), QStringLiteral("only for an episode whose high-score page is its own"));
    }
    // numbers() checks only the count and the range, so wholeness is tested per entry below: 300
    // passes and 90.5 fails under "levelSeconds[i]" with its index.
    const std::vector<double> seconds = f.numbers("levelSeconds", 3, 1, 3600);
    for (int i = 0; i < 3; ++i) {
        if (seconds[i] != std::floor(seconds[i]))
            f.fail(QStringLiteral("levelSeconds[%1]").arg(i), QStringLiteral("expected whole seconds"));
        o.levelSeconds[i] = int(seconds[i]);
    }
    return o;
}

// Reads one number of a scene. The caller passes the entry's position plus one as expectedNumber,
// so a gap, a duplicate or a swapped pair fails at the first entry out of place.
HiddenNumber readNumber(const Fields& f, int expectedNumber, QSize pictureSize)
{
    f.onlyKeys({"number", "x", "y", "a", "b", "c", "d", "tint", "hitArea", "fontSize", "frames", "filter"});
    HiddenNumber n;
    n.number = int(f.integer("number", 1, EpisodeSchema::kNumbersPerScene));
    if (n.number != expectedNumber)
        f.fail(QStringLiteral("number"), QStringLiteral("expected %1: numbers come in order 1 … 20").arg(expectedNumber));
    // The origin of the clip must lie on the picture, edges included; the hit area around it may
    // still reach past the edge.
    const double x = f.number("x", 0, pictureSize.width());
    const double y = f.number("y", 0, pictureSize.height());
    const double a = f.number("a", -10, 10), b = f.number("b", -10, 10);
    const double c = f.number("c", -10, 10), d = f.number("d", -10, 10);
    // The determinant is the factor by which the matrix scales area. With a = 1, b = 2, c = 0.5, d
    // = 1 it is 1 - 1 = 0, so the number would collapse to a line. A uniform scale of 0.03 gives
    // 0.0009 and is refused too. The absolute value lets mirrored numbers, whose determinant is
    // negative, pass.
    if (std::abs(a * d - b * c) < 1e-3)
        f.fail(QStringLiteral("a"), QStringLiteral("the matrix (a, b, c, d) flattens the number to nothing"));
    n.placement = QTransform(a, b, c, d, x, y);
    n.tint = f.colour("tint");
    const std::vector<double> hit = f.numbers("hitArea", 2, 1, 200);
    n.hitArea = QSizeF(hit[0], hit[1]);
    n.fontSize = f.number("fontSize", 6, 60);
    // The first entry belongs to frame 2 of the animation, so 3 or 4 entries describe clips of 4
    // or 5 frames.
    const QJsonArray frames = f.array("frames", 3, 4);
    for (int i = 0; i < frames.size(); ++i) {
        const QString key = QStringLiteral("frames[%1]").arg(i);
        // toArray() gives an empty list for anything that is not an array, so taking it before the
        // type check does no harm, and the size test guards the two index reads.
        const QJsonArray pair = frames[i].toArray();
        if (!frames[i].isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
            f.fail(key, QStringLiteral("expected [scale, alpha]"));
        const double scale = pair[0].toDouble(), alpha = pair[1].toDouble();
        // A scale of exactly 0 is refused, whereas an alpha of 0 is allowed below for a fully
        // faded number. Both conditions are negated as a whole so that NaN would fail them.
        if (!(scale > 0 && scale <= 10))
            f.fail(key, QStringLiteral("scale %1 is outside 0 … 10").arg(scale));
        if (!(alpha >= 0 && alpha <= 1))
            f.fail(key, QStringLiteral("alpha %1 is outside 0 … 1").arg(alpha));
        n.frames.push_back({scale, alpha});
    }
    // Without this field the filter keeps Kind::None. The kind is read before onlyKeys because it
    // decides the allowed keys: "strength" is fine on a glow but an unknown field on a blur.
    if (f.has("filter")) {
        const Fields filter = f.child("filter");
        const QString kind = filter.oneOf("kind", {"glow", "blur"});
        if (kind == QLatin1String("glow")) {
            filter.onlyKeys({"kind", "blur", "strength", "color"});
            n.filter.kind = NumberFilter::Kind::Glow;
            n.filter.strength = filter.number("strength", 0, 10);
            n.filter.color = filter.colour("color");
        } else {
            filter.onlyKeys({"kind", "blur"});
            n.filter.kind = NumberFilter::Kind::Blur;
        }
        n.filter.blur = filter.number("blur", 0, 50);
    }
    return n;
}


} // namespace

// The field argument is the scene's path within the file, empty when the scene is the file's root.
// The scene's JSON may not hold a picture size, so the caller supplies it, and the level it states
// must match the one the caller expects.
Scene EpisodeSchema::sceneFromJson(const QJsonObject& object, const QString& file, const QString& field,
                                   int level, QSize pictureSize)
{
    const Fields f(object, file, field);
    f.onlyKeys({"level", "clickArea", "numbers"});
    Scene scene;
    scene.level = int(f.integer("level", 1, 3));
    if (scene.level != level)
        f.fail(QStringLiteral("level"), QStringLiteral("expected %1").arg(level));
    scene.pictureSize = pictureSize;
    // Values are left, top, right, bottom, not a width and height: [10, 20, 640, 440] becomes a
    // rectangle 630 wide and 420 high. The area is not compared with the picture, so it may extend
    // beyond it.
    const std::vector<double> area = f.numbers("clickArea", 4, -1000, 1000);
    if (area[2] <= area[0] || area[3] <= area[1])
        f.fail(QStringLiteral("clickArea"), QStringLiteral("expected [left, top, right, bottom] with right > left and bottom > top"));
    scene.clickArea = QRectF(QPointF(area[0], area[1]), QPointF(area[2], area[3]));
    const QJsonArray numbers = f.array("numbers", kNumbersPerScene, kNumbersPerScene);
    for (int i = 0; i < numbers.size(); ++i)
        scene.numbers.push_back(readNumber(f.element(numbers, "numbers", i), i + 1, pictureSize));
    return scene;
}

// Applies the same checks to a scene file on its own, without its package; level and size then
// come from the caller.
Scene EpisodeSchema::loadSceneFile(const QString& path, int level, QSize pictureSize)
{
    return sceneFromJson(readObject(path), path, QString(), level, pictureSize);
}

// The names a game-over code may give in its "text" field. The list is a function static, so the
// returned reference stays valid.
const QStringList& EpisodeSchema::gameOverTexts()
{
    static const QStringList texts = {"title",     "submit_btn", "pAgain_btn",      "countryLabel",
                                      "nameLabel", "scoreLabel", "gamesHeadingWord"};
    return texts;
}

// baseDir serves only to resolve scene file names, so it may be empty under InlineOnly, where a
// name is an error. Skip leaves named scenes unread but still reads inline ones. No partly filled
// package gets out, as a failure throws.
EpisodePackage EpisodeSchema::fromJson(const QJsonObject& root, const QString& file, const QString& baseDir,
                                       Scenes sceneReading)
{
    const Fields f(root, file, QString());
    f.onlyKeys({"episode", "titleWord", "pageLayout", "introSpaces", "gameId", "engine", "trackingId", "options",
                "numberFace", "art", "music", "bonusCodes", "scenes"});
    EpisodePackage p;
    p.episode = int(f.integer("episode", 1, 99));
    p.titleWord = f.string("titleWord");
    p.pageLayout = f.string("pageLayout");
    p.introSpaces = int(f.integer("introSpaces", 0, 100));
    p.gameId = int(f.integer("gameId", 1, 1e9));
    p.engine = f.oneOf("engine", {"earlier", "later"}) == QLatin1String("later") ? EpisodePackage::Engine::Later
                                                                                : EpisodePackage::Engine::Earlier;
    static const QRegularExpression tracking(QStringLiteral("^[0-9a-f]{8}$"));
    p.trackingId = f.string("trackingId");
    if (!tracking.match(p.trackingId).hasMatch())
        f.fail(QStringLiteral("trackingId"), QStringLiteral("expected 8 lower-case hexadecimal digits"));
    p.options = readOptions(f.child("options"));

    const Fields face = f.child("numberFace");
    face.onlyKeys({"family", "bold"});
    p.numberFace.family = face.string("family");
    p.numberFace.bold = face.boolean("bold");

    const Fields art = f.child("art");
    art.onlyKeys({"theme", "seed", "levels", "suitTints"});
    p.art.theme = art.oneOf("theme", kThemes);
    // The lower bound of 0 keeps the cast to unsigned from wrapping a negative seed into a huge
    // one.
    p.art.seed = quint64(art.integer("seed", 0, kMaxExactInteger));
    const QJsonArray levels = art.array("levels", 3, 3);
    for (int i = 0; i < 3; ++i) {
        const Fields size = art.element(levels, "levels", i);
        size.onlyKeys({"width", "height"});
        // These sizes bound the code positions and the scenes' numbers read further down, so they
        // must be filled in first.
        p.art.levelSizes[i] = QSize(int(size.integer("width", 650, 1000)), int(size.integer("height", 400, 500)));
    }
    if (art.has("suitTints")) {
        // numbers() wants an exact count, while this list may hold 0 to 3 levels, so its own size
        // is measured first and passed back in.
        for (double level : art.numbers("suitTints", int(art.array("suitTints", 0, 3).size()), 1, 3))
            p.art.suitTints.push_back(int(level));
    }

    const Fields music = f.child("music");
    music.onlyKeys({"theme", "seed", "seconds"});
    p.music.theme = music.string("theme");
    p.music.seed = quint64(music.integer("seed", 0, kMaxExactInteger));
    p.music.seconds = music.number("seconds", 1, 600);

    // Ё and ё are listed apart because they lie outside the Unicode ranges А-Я and а-я.
    static const QRegularExpression codeForm(QStringLiteral("^[0-9]{2}[A-Za-z]{2}[А-Яа-яЁё]{4,6}$"));
    const QJsonArray codes = f.array("bonusCodes", 3, 3);
    for (int i = 0; i < codes.size(); ++i) {
        const Fields c = f.element(codes, "bonusCodes", i);
        BonusCode code;
        code.code = c.string("code");
        if (!codeForm.match(code.code).hasMatch())
            c.fail(QStringLiteral("code"), QStringLiteral("'%1' is not two digits, two Latin letters and four to six Cyrillic letters").arg(code.code));
        // The place is read before onlyKeys since it decides the shape of the entry: a game-over
        // code names a text, a picture code has a position and a rotation, and neither may carry
        // the other's fields.
        const QString place = c.oneOf("place", {"level2", "level3", "gameOver"});
        if (place == QLatin1String("gameOver")) {
            c.onlyKeys({"code", "place", "text"});
            code.place = BonusCode::Place::GameOver;
            code.gameOverText = c.oneOf("text", gameOverTexts());
        } else {
            c.onlyKeys({"code", "place", "x", "y", "rotation"});
            code.place = place == QLatin1String("level2") ? BonusCode::Place::Level2 : BonusCode::Place::Level3;
            // levelSizes counts from 0, so level 2 is at index 1 and level 3 at index 2.
            const QSize size = p.art.levelSizes[place == QLatin1String("level2") ? 1 : 2];
            // x stops at 650 however wide the picture is: on one 900 wide, 650 is accepted and 700
            // is refused.
            code.at = QPointF(c.number("x", 0, std::min(size.width(), 650)), c.number("y", 0, size.height()));
            code.rotation = c.number("rotation", -90, 90);
        }
        // Must run before the push_back, or the code would find itself. With three codes, three
        // places and no repeats, each place ends up with exactly one, so codeFor() finds a code
        // for every place in a loaded package.
        if (p.codeFor(code.place))
            c.fail(QStringLiteral("place"), QStringLiteral("'%1' has a code already").arg(place));
        p.bonusCodes.push_back(code);
    }

    const QJsonArray scenes = f.array("scenes", 3, 3);
    for (int i = 0; i < 3; ++i) {
        const QString key = QStringLiteral("scenes[%1]").arg(i);
        // Set before the Skip test, so that a scene left unread still knows its level and picture
        // size; its list of numbers stays empty.
        p.scenes[i].level = i + 1;
        p.scenes[i].pictureSize = p.art.levelSizes[i];
        if (sceneReading == Scenes::Skip && scenes[i].isString())
            continue;
        if (sceneReading == Scenes::InlineOnly && scenes[i].isString())
            f.fail(key, QStringLiteral("expected the scene itself, not a file name"));
        if (scenes[i].isString()) {
            // A relative name is taken from the package's folder: "level1.json" with baseDir "/ep"
            // becomes "/ep/level1.json", and an absolute name is used as it is. Errors inside then
            // name the scene file, not the package.
            const QString path = QDir(baseDir).filePath(scenes[i].toString());
            p.scenes[i] = sceneFromJson(readObject(path), path, QString(), i + 1, p.art.levelSizes[i]);
        } else if (scenes[i].isObject()) {
            p.scenes[i] = sceneFromJson(scenes[i].toObject(), file, key, i + 1, p.art.levelSizes[i]);
        } else {
            f.fail(key, QStringLiteral("expected a scene file name or a scene"));
        }
    }
    return p;
}

// Scene file names are resolved against the folder of the package file, not the working directory.
EpisodePackage EpisodeSchema::loadFile(const QString& path, Scenes scenes)
{
    return fromJson(readObject(path), path, QFileInfo(path).absolutePath(), scenes);
}

// Builds the one-piece JSON that EpisodeMovie expects, replacing each scene file name with that
// file's object. It copies the raw JSON and does not write out the parsed structures, so no value
// is rounded on the way.
QByteArray EpisodeSchema::inlinedJson(const QString& path)
{
    loadFile(path);   // validates everything first
    QJsonObject root = readObject(path);
    QJsonArray scenes;
    const QString baseDir = QFileInfo(path).absolutePath();
    // After the validation each entry is either a text or an object, so toObject() cannot quietly
    // turn a wrong type into an empty scene.
    for (const QJsonValue& s : root.value("scenes").toArray())
        scenes.append(s.isString() ? readObject(QDir(baseDir).filePath(s.toString())) : s.toObject());
    root.insert("scenes", scenes);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Writes the fields that sceneFromJson reads. The picture size is left out because that reader
// takes it from its caller and would refuse it as an unknown field.
QJsonObject EpisodeSchema::sceneToJson(const Scene& scene)
{
    // Rounds to a number of decimal places: 12.3456 with 2 places becomes 1234.56, then 1235, then
    // 12.35. Halves go away from zero.
    auto round = [](double v, int places) {
        const double k = std::pow(10.0, places);
        return std::round(v * k) / k;
    };
    QJsonObject out;
    out.insert("level", scene.level);
    out.insert("clickArea", QJsonArray{scene.clickArea.left(), scene.clickArea.top(), scene.clickArea.right(),
                                       scene.clickArea.bottom()});
    QJsonArray numbers;
    for (const HiddenNumber& n : scene.numbers) {
        const QTransform& m = n.placement;
        QJsonObject o;
        o.insert("number", n.number);
        o.insert("x", round(m.dx(), 2));
        o.insert("y", round(m.dy(), 2));
        // m11, m12, m21, m22 are a, b, c, d in the order readNumber passes them to QTransform;
        // swapping b and c would turn a rotated number the other way.
        o.insert("a", round(m.m11(), 4));
        o.insert("b", round(m.m12(), 4));
        o.insert("c", round(m.m21(), 4));
        o.insert("d", round(m.m22(), 4));
        // name() gives "#rrggbb", the only form colour() accepts, and drops any alpha.
        o.insert("tint", n.tint.name());
        o.insert("hitArea", QJsonArray{round(n.hitArea.width(), 1), round(n.hitArea.height(), 1)});
        o.insert("fontSize", round(n.fontSize, 1));
        QJsonArray frames;
        for (const VanishFrame& fr : n.frames)
            frames.append(QJsonArray{round(fr.scale, 4), round(fr.alpha, 2)});
        o.insert("frames", frames);
        // Kind::None writes no filter at all, since the reader knows only "glow" and "blur". A
        // blur leaves out strength and color, which would be refused on reading.
        if (n.filter.kind == NumberFilter::Kind::Glow)
            o.insert("filter", QJsonObject{{"kind", "glow"}, {"blur", n.filter.blur}, {"strength", n.filter.strength},
                                           {"color", n.filter.color.name()}});
        else if (n.filter.kind == NumberFilter::Kind::Blur)
            o.insert("filter", QJsonObject{{"kind", "blur"}, {"blur", n.filter.blur}});
        numbers.append(o);
    }
    out.insert("numbers", numbers);
    return out;
}

} // namespace zorvik
