/*
 * Routes text to the system clipboard or to a process-wide string, choosing anew on each call, so
 * text stored in one is not carried to the other.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rt {

namespace {
QString& ownText()
{
    static QString text;
    return text;
}
}  // namespace

QString Clipboard::text()
{
    if (qGuiApp && QGuiApplication::clipboard())
        return QGuiApplication::clipboard()->text();
    return ownText();
}

void Clipboard::setText(const QString& text)
{
    if (qGuiApp && QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setText(text);
    else
        ownText() = text;
}

}  // namespace rt
