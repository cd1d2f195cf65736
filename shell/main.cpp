#include "EpisodeIdentity.h"
#include "ShellProgram.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // The menu entry this program is started from: on Wayland the windows carry its name, so
    // that docks and task bars show the entry's icon and name for them.
    QGuiApplication::setDesktopFileName(QStringLiteral("zorvik-%1").arg(episode_identity::kEpisode));
    return ShellProgram::run(argc, argv, QString::fromUtf8(episode_identity::kTitle),
                             episode_identity::kIntroSpaces);
}
