#pragma once

#include <QString>

// The program around the player: the application, the two windows in their order, and the
// last-resort handler. Returns the program's exit code.
class ShellProgram {
public:
    // What a run is for. The shipped programs play. A start-up probe, a separate program
    // built only for timing, ends as soon as the intro window has been drawn and writes
    // "shown cpu N ms" on standard output.
    enum class Purpose { Play, EndWhenIntroShown };

    static int run(int& argc, char** argv, const QString& episodeTitle, int introSpaces,
                   const QString& containerResource = QStringLiteral(":/TFORM_MAIN"),
                   Purpose purpose = Purpose::Play);
};
