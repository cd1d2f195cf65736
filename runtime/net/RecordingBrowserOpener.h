#pragma once

#include "net/BrowserOpener.h"

#include <vector>

namespace rt {

// Remembers every address it was asked to open, in order, and opens nothing.
class RecordingBrowserOpener : public BrowserOpener {
public:
    void open(const QUrl& url) override { opened_.push_back(url); }
    const std::vector<QUrl>& opened() const { return opened_; }

private:
    std::vector<QUrl> opened_;
};

}  // namespace rt
