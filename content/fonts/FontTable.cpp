/*
 * Reads the face table from JSON and answers lookups by face name or alias. parse() checks the
 * whole document as it fills the table and throws at the first bad field, so a caller never
 * receives a half-read table. The lookups all rest on find(); when it returns null, families() and
 * font() switch to the fallback families and weight 400. registerExtraFonts() is a separate step
 * that makes the listed font files known to Qt.
 */
#include "FontTable.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <stdexcept>

namespace zorvik::fonts {

namespace {

// Builds messages such as "fonts.json: field 'faces[2].face': expected a face name".
[[noreturn]] void fail(const QString& origin, const QString& field, const QString& what)
{
    throw std::runtime_error((origin + ": field '" + field + "': " + what).toStdString());
}

QStringList stringList(const QJsonValue& value, const QString& origin, const QString& field,
                       bool mustBeNonEmpty)
{
    // A missing key arrives as an undefined value, which is not an array, so a required list that
    // is absent fails here too.
    if (!value.isArray())
        fail(origin, field, "expected an array of strings");
    QStringList out;
    for (const QJsonValue& item : value.toArray()) {
        // Trimming serves the blank test alone; the string is stored as written, outer blanks
        // included.
        if (!item.isString() || item.toString().trimmed().isEmpty())
            fail(origin, field, "expected non-empty strings");
        out << item.toString();
    }
    if (mustBeNonEmpty && out.isEmpty())
        fail(origin, field, "must not be empty");
    return out;
}

FontFace parseFace(const QJsonValue& value, const QString& origin, int index)
{
    const QString at = QStringLiteral("faces[%1]").arg(index);
    if (!value.isObject())
        fail(origin, at, "expected an object");
    const QJsonObject o = value.toObject();

    FontFace f;
    if (!o.value("face").isString() || o.value("face").toString().trimmed().isEmpty())
        fail(origin, at + ".face", "expected a face name");
    f.face = o.value("face").toString();
    // Later errors carry the name as well as the index, as in "faces[2] (Avalon).weight".
    const QString named = at + " (" + f.face + ")";

    f.families = stringList(o.value("families"), origin, named + ".families", true);
    if (o.contains("aliases"))
        f.aliases = stringList(o.value("aliases"), origin, named + ".aliases", false);

    const QJsonValue weight = o.value("weight");
    // The weight is required: an absent one is undefined and fails isDouble(). JSON has a single
    // number type, so 400.5 has to be refused by hand.
    if (!weight.isDouble() || weight.toInt() < 100 || weight.toInt() > 900 || weight.toDouble() != weight.toInt())
        fail(origin, named + ".weight", "expected a whole number from 100 to 900");
    f.weight = weight.toInt();

    if (o.contains("cyrillic")) {
        const QJsonValue cyr = o.value("cyrillic");
        // The key has two forms: the word "alphabet" asks for full coverage, a list names the
        // texts to cover. Without the key, both fields keep their defaults.
        if (cyr.isString()) {
            if (cyr.toString() != QLatin1String("alphabet"))
                fail(origin, named + ".cyrillic", "expected \"alphabet\" or a list of texts");
            f.fullCyrillic = true;
        } else {
            f.cyrillicTexts = stringList(cyr, origin, named + ".cyrillic", true);
        }
    }
    // These two are optional and unchecked: a missing or non-string value becomes an empty string.
    f.package = o.value("package").toString();
    f.usedFor = o.value("usedFor").toString();
    return f;
}

} // namespace

FontTable FontTable::parse(const QByteArray& json, const QString& origin)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        fail(origin, "(document)", error.errorString() + " at offset " + QString::number(error.offset));
    if (!doc.isObject())
        fail(origin, "(document)", "expected an object");
    const QJsonObject root = doc.object();

    FontTable table;
    table.fallbackFamilies_ = stringList(root.value("fallbackFamilies"), origin, "fallbackFamilies", true);
    if (root.contains("extraFontFiles"))
        table.extraFontFiles_ = stringList(root.value("extraFontFiles"), origin, "extraFontFiles", false);

    if (!root.value("faces").isArray())
        fail(origin, "faces", "expected an array");
    const QJsonArray faces = root.value("faces").toArray();
    for (int i = 0; i < faces.size(); ++i) {
        FontFace f = parseFace(faces.at(i), origin, i);
        // A face name or alias that appears twice would make lookups depend on order.
        for (const QString& name : QStringList{f.face} + f.aliases) {
            // Asking the table built so far applies the same rule as later lookups, so "ARIAL"
            // clashes with an earlier "Arial" or with an earlier alias of that spelling.
            if (table.find(name))
                fail(origin, QStringLiteral("faces[%1]").arg(i), "duplicate face name '" + name + "'");
        }
        // The move comes after the checks because they still read the face's name and aliases.
        table.faces_.push_back(std::move(f));
    }
    return table;
}

FontTable FontTable::builtIn()
{
    QFile file(QStringLiteral(":/zorvik/fonts/fonts.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the built-in font table is missing from the resources");
    return parse(file.readAll(), QStringLiteral("fonts.json"));
}

int FontTable::registerExtraFonts() const
{
    int added = 0;
    for (const QString& path : extraFontFiles_) {
        // addApplicationFont() returns -1 for a file it can't load, so such a file is skipped and
        // not counted.
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            ++added;
    }
    return added;
}

// The pointer leads into faces_, so it must not be used after the table is destroyed, moved from
// or assigned to.
const FontFace* FontTable::find(const QString& face) const
{
    for (const FontFace& f : faces_) {
        if (f.face.compare(face, Qt::CaseInsensitive) == 0)
            return &f;
        for (const QString& alias : f.aliases)
            if (alias.compare(face, Qt::CaseInsensitive) == 0)
                return &f;
    }
    return nullptr;
}

QStringList FontTable::families(const QString& face) const
{
    const FontFace* f = find(face);
    return f ? f->families : fallbackFamilies_;
}

QFont FontTable::font(const QString& face, int pixelSize) const
{
    QFont font;
    font.setFamilies(families(face));
    const FontFace* f = find(face);
    // The weight belongs to the entry as a whole and applies whichever of its families supplies a
    // glyph.
    font.setWeight(QFont::Weight(f ? f->weight : 400));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace zorvik::fonts
