/*
 * These tests check a font table against the fonts installed on the machine: every mapped family
 * exists, the first family of each face resolves to itself at its weight, and the needed Cyrillic
 * has real outlines. They share one table, built on first use and then read only, and one
 * QGuiApplication that the test environment creates before the first test and drops after the
 * last. The final test needs neither; it feeds broken JSON to the parser and checks which field
 * the error names.
 */
#include "FontTable.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using zorvik::fonts::FontFace;
using zorvik::fonts::FontTable;

namespace {

// Fonts need a GUI application; one for the whole program, on the offscreen platform.
class FontEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so all
        // three are static and outlast SetUp.
        static int argc = 1;
        static char name[] = "content_fonts_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};
// Registration happens during static initialisation, before main runs the tests. GoogleTest owns
// the environment and deletes it, so nothing here may.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new FontEnvironment);

const FontTable& table()
{
    // Built on the first call, which comes from inside a test, when the application already
    // exists. Calling table() from a static initialiser would touch the font database too early.
    static const FontTable t = [] {
        FontTable loaded = FontTable::builtIn();
        loaded.registerExtraFonts();
        return loaded;
    }();
    return t;
}

QString russianAlphabet()
{
    // А to я are 64 consecutive code points, U+0410 to U+044F. Ё (U+0401) and ё (U+0451) lie
    // outside that range and are added by hand, which makes 66.
    QString s;
    for (char16_t c = u'А'; c <= u'я'; ++c)
        s += QChar(c);
    return s + QStringLiteral("Ёё");
}

// The Cyrillic characters a face must draw itself.
QString cyrillicNeeded(const FontFace& f)
{
    // Each Cyrillic character is kept once, in order of first appearance; Latin letters, digits
    // and blanks drop out. An empty result means the face needs no Cyrillic of its own.
    QString text = f.fullCyrillic ? russianAlphabet() : f.cyrillicTexts.join(QString());
    QString out;
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic && !out.contains(c))
            out += c;
    return out;
}

// A font of exactly this family: no merging, so a missing glyph is not hidden by another font.
QFont exactFont(const QString& family, int weight)
{
    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    font.setPixelSize(40);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Qt adds " [foundry]" to a family name that more than one foundry ships.
QString withoutFoundry(const QString& family)
{
    // "Foo [Bar]" becomes "Foo"; a name without a bracket comes back unchanged.
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

} // namespace

TEST(FontTable, NamesEveryFaceOfThePagesAndWindows)
{
    const char* const named[] = {
        "Tahoma", "Times New Roman", "Times New Roman bold", "bold serif", "Arial Black", "Avalon",
        "Kartoone Solid", "Wizardry", "Divona", "Dingle Berries", "Windsor BT", "Volute",
        "DeccaDisplaySSK", "Neuropol", "Heineken", "Tempus Sans ITC", "True Crimes", "Treglonou",
        "Accent SF", "Xoxoxa", "No consequence", "UNDER ATTACK", "Bassoon", "Transformers",
        "LibertyD", "Lesser Concern", "Candy Store BV", "Bullpen 3D", "Insomnia 4",
        "rounded display face", "bold condensed face", "decorative display face",
    };
    for (const char* face : named)
        EXPECT_NE(table().find(QString::fromUtf8(face)), nullptr) << face;
}

TEST(FontTable, EveryMappedFamilyIsInstalled)
{
    for (const FontFace& f : table().faces())
        for (const QString& family : f.families)
            EXPECT_TRUE(QFontDatabase::hasFamily(family))
                << f.face.toStdString() << " -> " << family.toStdString()
                << " (package " << f.package.toStdString() << ")";
    for (const QString& family : table().fallbackFamilies())
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
}

TEST(FontTable, FirstFamilyResolvesToItselfAtTheMappedWeight)
{
    // Catches a family name that fontconfig silently swaps for DejaVu, and a weight the
    // family does not have (which would be synthesised or dropped).
    for (const FontFace& f : table().faces()) {
        // QFontInfo reports the font that was matched, not the one asked for, which is what
        // exposes a substitution.
        const QFontInfo info(exactFont(f.families.first(), f.weight));
        EXPECT_EQ(withoutFoundry(info.family()).toLower().toStdString(), f.families.first().toLower().toStdString())
            << f.face.toStdString();
        // The tolerance is one step of the weight scale: a face mapped to 700 accepts 600 to 800,
        // but not a regular 400.
        EXPECT_NEAR(info.weight(), f.weight, 100) << f.face.toStdString();
    }
}

TEST(FontTable, FirstFamilyDrawsTheCyrillicItsTextsNeed)
{
    // Counted so that the test cannot pass by skipping every face.
    int facesWithCyrillic = 0;
    for (const FontFace& f : table().faces()) {
        const QString needed = cyrillicNeeded(f);
        if (needed.isEmpty())
            continue;
        ++facesWithCyrillic;
        const QFont font = exactFont(f.families.first(), f.weight);
        const QFontMetricsF metrics(font);
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << f.face.toStdString();
        for (QChar c : needed) {
            EXPECT_TRUE(metrics.inFont(c)) << f.face.toStdString() << " lacks " << QString(c).toStdString();
            // One character must give exactly one glyph; the size is asserted before first() is
            // used on the list.
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString(c));
            ASSERT_EQ(glyphs.size(), 1);
            // A font can map a character to a blank glyph, which inFont accepts; only the outline
            // shows that something is drawn.
            EXPECT_FALSE(raw.pathForGlyph(glyphs.first()).isEmpty())
                << f.face.toStdString() << " draws an empty " << QString(c).toStdString();
        }
    }
    // Tahoma, Arial Black and Avalon need the alphabet; the title faces their titles.
    EXPECT_GE(facesWithCyrillic, 3);
}

TEST(FontTable, TextInAnyFaceFallsBackToRealGlyphsNeverAnEmptyBox)
{
    // Latin-only decorative families must hand Cyrillic over to a family that has it.
    const QString text = QStringLiteral("Играть заново ПЕРЕИГРАТЬ Ёж LEVEL 0123 -100 Hint?");
    QStringList faces;
    for (const FontFace& f : table().faces())
        faces << f.face;
    // An unmapped name takes the fallback families, so that path is laid out too.
    faces << QStringLiteral("a face nobody mapped");

    for (const QString& face : faces) {
        QTextLayout layout(text, table().font(face, 30));
        layout.beginLayout();
        // No width is set, so this single line takes the whole text.
        layout.createLine();
        layout.endLayout();
        int drawn = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            for (quint32 glyph : run.glyphIndexes()) {
                // Glyph 0 is the font's "missing character" glyph, usually drawn as a box.
                EXPECT_NE(glyph, 0u) << face.toStdString() << " in " << raw.familyName().toStdString();
                if (raw.pathForGlyph(glyph).isEmpty() == false)
                    ++drawn;
            }
        }
        // Every character but the blanks has an outline.
        EXPECT_EQ(drawn, text.size() - text.count(' ')) << face.toStdString();
    }
}

TEST(FontTable, LooksUpFacesByNameOrAliasIgnoringCase)
{
    const FontTable& t = table();
    EXPECT_EQ(t.families("bold serif"), t.families("Times New Roman bold"));
    EXPECT_EQ(t.families("ARIAL BLACK"), t.families("Arial Black"));
    EXPECT_EQ(t.families("no such face"), t.fallbackFamilies());
    EXPECT_FALSE(t.fallbackFamilies().isEmpty());

    const QFont black = t.font("Arial Black", 18);
    EXPECT_EQ(black.weight(), QFont::Black);
    EXPECT_EQ(black.pixelSize(), 18);
    EXPECT_EQ(black.families(), t.families("Arial Black"));
}

TEST(FontTable, RejectsABadTableNamingTheField)
{
    // Each case breaks one thing. The expected path carries the entry's index, then the face name
    // in brackets once it is known: a missing name gives "faces[0].face", a weight of 950 gives
    // "faces[0] (A).weight". In the last case the alias "a" collides with face "A" because case is
    // ignored, and the second entry is blamed.
    struct Case { const char* json; const char* field; };
    const Case cases[] = {
        {"{", "(document)"},
        {R"({"faces": []})", "fallbackFamilies"},
        {R"({"fallbackFamilies": ["X"]})", "faces"},
        {R"({"fallbackFamilies": ["X"], "faces": [{"families": ["X"], "weight": 400}]})", "faces[0].face"},
        {R"({"fallbackFamilies": ["X"], "faces": [{"face": "A", "families": [], "weight": 400}]})", "faces[0] (A).families"},
        {R"({"fallbackFamilies": ["X"], "faces": [{"face": "A", "families": ["X"], "weight": 950}]})", "faces[0] (A).weight"},
        {R"({"fallbackFamilies": ["X"], "faces": [{"face": "A", "families": ["X"], "weight": 400, "cyrillic": "some"}]})", "faces[0] (A).cyrillic"},
        {R"({"fallbackFamilies": ["X"], "faces": [{"face": "A", "families": ["X"], "weight": 400},
                                                  {"face": "B", "aliases": ["a"], "families": ["X"], "weight": 400}]})", "faces[1]"},
    };
    for (const Case& c : cases) {
        try {
            FontTable::parse(QByteArray(c.json), "test.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // The closing quote makes the match exact: "faces" is not satisfied by an error about
            // "faces[0]".
            EXPECT_NE(message.find("test.json: field '" + std::string(c.field) + "'"), std::string::npos) << message;
        }
    }
}
