#include "EpisodeIdentity.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const QString title = QString::fromUtf8(episode_identity::kTitle);
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);

    QWidget window;
    window.setWindowTitle(title);
    window.resize(714, 560);
    window.show();
    return app.exec();
}
