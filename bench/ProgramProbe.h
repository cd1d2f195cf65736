#pragma once

#include <QPointF>
#include <QProcess>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// A real episode program run in an X server of its own (Xvfb), driven from outside with
// xdotool as a player would: key presses and pointer moves and clicks.
class ProgramProbe {
public:
    // Starts Xvfb on a free display with one screen of the given size; throws when it cannot.
    explicit ProgramProbe(QSize screen = {1920, 1080});
    ~ProgramProbe();
    ProgramProbe(const ProgramProbe&) = delete;
    ProgramProbe& operator=(const ProgramProbe&) = delete;

    QString display() const { return display_; }

    // Wall time in ms from starting an episode's start-up probe (Zorvik_N_startup, the program
    // ending once its intro window is drawn) to its word that the window has been drawn, and
    // the CPU time it says it had spent by then; nothing when the word did not come in time.
    struct StartUp {
        double wallMs;
        double cpuMs;
    };
    std::optional<StartUp> startUp(const QString& program);

    // Starts the program for play, leaves the intro window with Enter and waits for the game
    // window. False when it does not appear.
    bool startGame(const QString& program, const QString& gameTitle);
    // The game window's player area; stage points map onto it through the movie's scale mode.
    QPointF toScreen(QPointF stagePoint) const;
    void moveTo(QPointF stagePoint);
    void clickAt(QPointF stagePoint);
    // CPU time (user and system) the program has used so far, in ms.
    double cpuMs() const;
    // Peak resident memory so far, in MB.
    double peakRssMb() const;
    void stop();

    // Lets real time pass while the program runs.
    static void pause(int ms);

private:
    QString run(const QStringList& arguments, int timeoutMs = 20000) const;
    QProcessEnvironment environment() const;

    QString display_;
    QProcess server_;
    QProcess game_;
    QString window_;
    QPointF origin_;  // the player widget's top left on the screen
    QSize playerSize_;
};
