#pragma once

#include <QString>

// The windows are designed in Tahoma. Its stand-in ships with the system's fonts outside
// fontconfig's search path, so it is registered with the application by hand.
class StandInFonts {
public:
    // Registers the stand-in (regular and bold) once and returns the family to ask for;
    // falls back to DejaVu Sans, which also covers Cyrillic, when the files are missing.
    static QString tahoma();
    // For running Cyrillic text (the intro's rules): the Tahoma stand-in's Cyrillic letters
    // are spaced unevenly ("Кажды й"), so that text is set in DejaVu Sans Condensed, a face of
    // Tahoma's build and width whose letters are evenly spaced, when it is installed.
    static QString tahomaText();
};
