#pragma once

#include <QString>

// The last-resort handler for failures while the windows are created at start-up.
class ApplicationError {
public:
    static constexpr int kExitCode = 1;

    // Shows a modal error box titled "Application Error" with the text (on stderr too when no
    // window can be shown) and returns the exit code the program ends with.
    static int report(const QString& text);

    // While alive, a fatal message from the windowing system (no display to connect to) is
    // written to stderr with the messages that led to it, and the program ends with exit code 1
    // instead of aborting.
    class StartupGuard {
    public:
        StartupGuard();
        ~StartupGuard();
        StartupGuard(const StartupGuard&) = delete;
        StartupGuard& operator=(const StartupGuard&) = delete;
    };
};
