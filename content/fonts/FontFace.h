#pragma once

#include <QString>
#include <QStringList>

namespace zorvik::fonts {

// One face the game names ("Arial Black", "Avalon", "bold serif") and the Debian
// families that stand in for it, in the order text falls back through them.
struct FontFace {
    QString face;
    QStringList aliases;
    QStringList families;
    int weight = 400;           // 100 … 900, as QFont::Weight
    bool fullCyrillic = false;  // shows bonus codes or player input: needs the whole alphabet
    QStringList cyrillicTexts;  // otherwise the texts in this face that contain Cyrillic
    QString package;            // Debian package of the first family
    QString usedFor;
};

} // namespace zorvik::fonts
