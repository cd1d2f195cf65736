/*
 * Provides the single Qt application and bounded event-loop pumping that the tests rely on.
 */
#include "TestApplication.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>

void ensureTestApplication()
{
    if (QCoreApplication::instance())
        return;
    // Must precede the application, which reads the platform on creation; a platform already set
    // is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv.
    static int argc = 1;
    static char name[] = "zorvik-media-tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

bool pumpUntil(const std::function<bool()>& done, int wallLimitMs)
{
    QDeadlineTimer limit(wallLimitMs);
    while (!done()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
