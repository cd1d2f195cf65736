#pragma once

#include <QString>

namespace rt {

// The text clipboard text fields copy to and paste from: the system's when a GUI
// application runs, otherwise one kept in this process (tools without a window).
class Clipboard {
public:
    static QString text();
    static void setText(const QString& text);
};

}  // namespace rt
