#pragma once

#include <QString>

// The program around the player: the application, the two windows in their order, and the
// last-resort handler. Returns the program's exit code.
class ShellProgram {
public:
    static int run(int& argc, char** argv, const QString& episodeTitle, int introSpaces,
                   const QString& containerResource = QStringLiteral(":/TFORM_MAIN"));
};
