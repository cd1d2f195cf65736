#pragma once

#include "FontFace.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace zorvik::fonts {

// The table of faces the game names and their stand-in families (fonts.json).
// Text set in a face falls back through its families glyph by glyph and then through
// fontconfig, so a character missing from a decorative family still draws.
class FontTable {
public:
    // The table built into the library.
    static FontTable builtIn();
    // Parses a table; throws std::runtime_error naming `origin` and the bad field.
    static FontTable parse(const QByteArray& json, const QString& origin);

    // Registers the font files that lie outside fontconfig's path (the Tahoma stand-in).
    // Needs a QGuiApplication. Missing files are skipped; returns how many were added.
    int registerExtraFonts() const;

    // The face's families in fallback order; an unknown face gets the fallback families.
    // Never empty. Names compare case-insensitively, aliases included.
    QStringList families(const QString& face) const;
    // A font for the face at a pixel size, with the stand-in's weight.
    QFont font(const QString& face, int pixelSize) const;
    // The entry for a face or alias, or nullptr.
    const FontFace* find(const QString& face) const;

    const std::vector<FontFace>& faces() const { return faces_; }
    const QStringList& extraFontFiles() const { return extraFontFiles_; }
    const QStringList& fallbackFamilies() const { return fallbackFamilies_; }

private:
    std::vector<FontFace> faces_;
    QStringList extraFontFiles_;
    QStringList fallbackFamilies_;
};

} // namespace zorvik::fonts
