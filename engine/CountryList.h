#pragma once

#include <QString>
#include <QStringList>

namespace game {

// The countries offered on the game-over page: "All Countries" (no country chosen)
// and 204 names, the same in every episode.
class CountryList {
public:
    static inline const QString noCountry = QStringLiteral("All Countries");

    // The names as they are stored.
    static const QStringList& names();
    // The names sorted by plain character-code comparison (no locale): "Guinea" before
    // "Guinea-Bissau", capitals before small letters.
    static QStringList sorted();
};

}  // namespace game
