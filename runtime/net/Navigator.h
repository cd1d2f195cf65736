#pragma once

#include "net/BrowserOpener.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace rt {

// navigateToURL of the movie: opens a web address in a new browser window.
class Navigator {
public:
    // With a clock (the movie's time in ms), the same address asked for again within
    // RepeatWindowMs opens nothing more: a double press is one press, one page.
    explicit Navigator(BrowserOpener& opener, std::function<double()> nowMs = {})
        : opener_(opener), nowMs_(std::move(nowMs)) {}
    static constexpr double RepeatWindowMs = 500;

    // Only http and https addresses are opened; anything else is ignored. Blanks round the
    // address are dropped and blanks inside it encoded. The desktop has
    // no named browser windows, so every window name means a new window, as "_blank" does.
    // Returns whether the address was handed to the browser.
    bool navigateToURL(const QString& address, const QString& window = QStringLiteral("_blank"));

private:
    BrowserOpener& opener_;
    std::function<double()> nowMs_;
    QUrl lastOpened_;
    double lastOpenedAt_ = 0;
};

}  // namespace rt
