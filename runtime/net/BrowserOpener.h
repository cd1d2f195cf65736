#pragma once

#include <QUrl>

namespace rt {

// Opens an address in the user's web browser. The program uses the desktop's browser;
// tests and the headless player use a recorder.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

}  // namespace rt
