#include "net/DesktopBrowserOpener.h"

#include <QDesktopServices>

namespace rt {

void DesktopBrowserOpener::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);  // nothing is reported if no browser answers
}

}  // namespace rt
