#pragma once

#include <QString>

#include <functional>

class QDialog;

// The program around the player: the application, the two windows in their order, and the
// last-resort handler. Returns the program's exit code.
class ShellProgram {
public:
    // Given to the run by a start-up probe, a separate program built only for timing (the
    // shipped programs pass none): it sees the intro window before it is shown, and the run
    // then ends with the intro window, with no game window after it.
    using IntroWatch = std::function<void(QDialog& intro)>;

    static int run(int& argc, char** argv, const QString& episodeTitle, int introSpaces,
                   const QString& containerResource = QStringLiteral(":/TFORM_MAIN"),
                   const IntroWatch& introWatch = {});
};
