#pragma once

#include <QIcon>

// The picture of an OK button: a green check mark.
class OkGlyph {
public:
    static QIcon icon();
};
