#include "ShellProgram.h"

#include "ApplicationError.h"
#include "ShownProbe.h"
#include "Unit_Rivora1.h"
#include "Unit_Text1.h"

#include <QApplication>
#include <QIcon>

#include <exception>
#include <memory>
#include <optional>

int ShellProgram::run(int& argc, char** argv, const QString& episodeTitle, int introSpaces,
                      const QString& containerResource)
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
        main = std::make_unique<TForm_Main>(episodeTitle, containerResource);
        text = std::make_unique<TForm_Text>(episodeTitle, introSpaces);
    } catch (const std::exception& e) {
        return ApplicationError::report(QString::fromUtf8(e.what()));
    }
    Form_Main = main.get();
    Form_Text = text.get();

    // Timing the start-up: the program ends as soon as the intro window has been drawn.
    const bool exitWhenShown = ShownProbe::requested(QApplication::arguments());
    std::optional<ShownProbe> probe;
    if (exitWhenShown)
        probe.emplace(*Form_Text);

    // Whatever the intro window's result, the game window follows.
    Form_Text->exec();
    if (!exitWhenShown)
        Form_Main->exec();

    Form_Text = nullptr;
    Form_Main = nullptr;
    return 0;
}
