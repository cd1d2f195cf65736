#pragma once

#include "net/BrowserOpener.h"

#include <QString>

namespace rt {

// navigateToURL of the movie: opens a web address in a new browser window.
class Navigator {
public:
    explicit Navigator(BrowserOpener& opener) : opener_(opener) {}

    // Only http and https addresses are opened; anything else is ignored. Blanks round the
    // address are dropped and blanks inside it encoded. The desktop has
    // no named browser windows, so every window name means a new window, as "_blank" does.
    // Returns whether the address was handed to the browser.
    bool navigateToURL(const QString& address, const QString& window = QStringLiteral("_blank"));

private:
    BrowserOpener& opener_;
};

}  // namespace rt
