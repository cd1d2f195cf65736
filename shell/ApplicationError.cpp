/*
 * Reports fatal errors on stderr and, when widgets are available, in a modal box. While a
 * StartupGuard lives, Qt's messages pass through startupHandler, which holds them back until a
 * fatal one prints them all. The handler and its message list are global, so guards must not
 * overlap.
 */
#include "ApplicationError.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList& startupMessages()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler previousHandler = nullptr;

void printError(const QString& text)
{
    std::fprintf(stderr, "Application Error: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void startupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Held messages are not printed unless a fatal one follows; the guard's destructor discards
    // them.
    if (type != QtFatalMsg) {
        startupMessages().append(message);
        return;
    }
    QStringList all = startupMessages();
    all.append(message);
    printError(all.join(u'\n'));
    (void)context;
    // Ends the process at once with the program's own exit code, running no destructors or atexit
    // handlers.
    std::_Exit(ApplicationError::kExitCode);
}

}  // namespace

int ApplicationError::report(const QString& text)
{
    printError(text);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text,
                        QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    return kExitCode;
}

ApplicationError::StartupGuard::StartupGuard()
{
    startupMessages().clear();
    previousHandler = qInstallMessageHandler(startupHandler);
}

ApplicationError::StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(previousHandler);
    startupMessages().clear();
}
