#pragma once

#include "net/BrowserOpener.h"

namespace rt {

// Hands the address to the desktop, which opens it in the default browser.
class DesktopBrowserOpener : public BrowserOpener {
public:
    void open(const QUrl& url) override;
};

}  // namespace rt
