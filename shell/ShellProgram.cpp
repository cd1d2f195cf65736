#include "ShellProgram.h"

#include "AfterFirstPaint.h"
#include "ApplicationError.h"
#include "Unit_Rivora1.h"
#include "Unit_Text1.h"

#include "GameSession.h"
#include "HeapReserve.h"

#include <QApplication>
#include <QIcon>

#include <exception>
#include <memory>
#include <optional>

int ShellProgram::run(int& argc, char** argv, const QString& episodeTitle, int introSpaces,
                      const QString& containerResource, const IntroWatch& introWatch)
{
    std::optional<QApplication> app;
    {
        const ApplicationError::StartupGuard guard;
        app.emplace(argc, argv);
    }
    QApplication::setApplicationName(episodeTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvik/icon.png")));
    // The windows come and go under modal loops of their own; the program ends when the game
    // window is closed, not when the intro window is.
    QApplication::setQuitOnLastWindowClosed(false);

    std::unique_ptr<TForm_Main> main;
    std::unique_ptr<TForm_Text> text;
    try {
        // The container is read and checked now, so that a damaged one is reported before any
        // window shows; the player itself is made once the intro window is on screen.
        main = std::make_unique<TForm_Main>(episodeTitle, containerResource, nullptr,
                                            TForm_Main::PlayerStart::OnRequest);
        text = std::make_unique<TForm_Text>(episodeTitle, introSpaces);
    } catch (const std::exception& e) {
        return ApplicationError::report(QString::fromUtf8(e.what()));
    }
    Form_Main = main.get();
    Form_Text = text.get();

    // The movie's symbols and sounds are built while the intro window is up, after its first
    // paint; should that fail, the intro window closes and the error is reported.
    std::optional<QString> playerError;
    const auto startPlayer = [&playerError] {
        if (playerError)
            return;
        try {
            Form_Main->startPlayer();
        } catch (const std::exception& e) {
            playerError = QString::fromUtf8(e.what());
        }
    };
    // The heap's reserve for the game's frames is written while the intro window is up, once
    // the movie has been built.
    std::optional<rt::HeapReserve> heapReserve;
    const AfterFirstPaint playerAfterIntro(*Form_Text, [&] {
        startPlayer();
        heapReserve.emplace(zorvik::GameSession::kHeapReserveBytes);
        if (playerError)
            Form_Text->reject();
    });

    // Timing the start-up: a probe watches the intro window and ends with it.
    const bool exitWhenShown = bool(introWatch);
    if (exitWhenShown)
        introWatch(*Form_Text);

    // Whatever the intro window's result, the game window follows.
    Form_Text->exec();
    if (!exitWhenShown) {
        startPlayer();  // the intro window may have closed before its first paint's work ran
        if (playerError) {
            Form_Text = nullptr;
            Form_Main = nullptr;
            return ApplicationError::report(*playerError);
        }
        Form_Main->exec();
    }

    Form_Text = nullptr;
    Form_Main = nullptr;
    return 0;
}
