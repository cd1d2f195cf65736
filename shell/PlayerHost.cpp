#include "PlayerHost.h"

#include "EpisodeSession.h"
#include "widget/PlayerWidget.h"
#include "audio/DeviceAudioSink.h"

#include <QMediaDevices>
#include <QWidget>

#include <stdexcept>

void PlayerHost::checkMovie(const QByteArray& movie, const PlayerSettings& settings)
{
    // Only the movie carried in the container can be played; no file is read from disk.
    if (!settings.embedMovie)
        throw std::runtime_error("The movie player can only play the movie embedded in the program.");
    if (movie.isEmpty())
        throw std::runtime_error("The embedded movie is empty.");
}

QWidget* PlayerHost::createPlayer(QWidget* parent, const QByteArray& movie,
                                  const PlayerSettings& settings)
{
    checkMovie(movie, settings);

    // The sound goes to the default output; with no device, or when it fails, the mixer
    // falls back to silence and the game plays on.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    std::unique_ptr<rt::AudioSink> sink;
    if (!device.isNull())
        sink = std::make_unique<rt::DeviceAudioSink>(device);

    auto* session = new EpisodeSession(movie, std::move(sink));
    auto* player = new rt::PlayerWidget(session->player(), parent);
    // The session lives exactly as long as the widget that plays it.
    session->setParent(player);
    player->setFocusPolicy(Qt::StrongFocus);
    player->setObjectName(QStringLiteral("Flash"));
    return player;
}
