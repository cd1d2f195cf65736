#include "PlayerHost.h"

#include <QPalette>
#include <QWidget>

#include <stdexcept>

QWidget* PlayerHost::createPlayer(QWidget* parent, const QByteArray& movie,
                                  const PlayerSettings& settings)
{
    // Only the movie carried in the container can be played; no file is read from disk.
    if (!settings.embedMovie)
        throw std::runtime_error("The movie player can only play the movie embedded in the program.");
    if (movie.isEmpty())
        throw std::runtime_error("The embedded movie is empty.");

    // Until the runtime's player widget is in, a blank stage in the movie's background colour
    // stands where it goes; it takes the keyboard focus as the player will.
    auto* player = new QWidget(parent);
    QPalette pal = player->palette();
    pal.setColor(QPalette::Window, Qt::white);
    player->setPalette(pal);
    player->setAutoFillBackground(true);
    player->setFocusPolicy(Qt::StrongFocus);
    player->setObjectName(QStringLiteral("Flash"));
    return player;
}
