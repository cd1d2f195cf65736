#pragma once

#include <QString>

// The windows are designed in Tahoma. Its stand-in ships with the system's fonts outside
// fontconfig's search path, so it is registered with the application by hand.
class StandInFonts {
public:
    // Registers the stand-in (regular and bold) once and returns the family to ask for;
    // falls back to DejaVu Sans, which also covers Cyrillic, when the files are missing.
    static QString tahoma();
};
