/*
 * Picks font families for the windows, each looked up on its first call and then kept, so that
 * call must come after the QApplication is made.
 */
#include "StandInFonts.h"

#include <QFontDatabase>
#include <QStringList>

#ifndef ZORVIK_STAND_IN_FONT_DIR
#define ZORVIK_STAND_IN_FONT_DIR "/usr/share/wine/fonts"
#endif

QString StandInFonts::tahoma()
{
    // A file that fails to load gives id -1 and no families; the loop registers the bold file even
    // once a name is found.
    static const QString family = [] {
        const QString dir = QStringLiteral(ZORVIK_STAND_IN_FONT_DIR);
        QString found;
        for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(dir + u'/' + QLatin1String(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (found.isEmpty() && !families.isEmpty())
                found = families.first();
        }
        return found.isEmpty() ? QStringLiteral("DejaVu Sans") : found;
    }();
    return family;
}

QString StandInFonts::tahomaText()
{
    static const QString family = [] {
        const QString condensed = QStringLiteral("DejaVu Sans Condensed");
        return QFontDatabase::families().contains(condensed) ? condensed : tahoma();
    }();
    return family;
}
