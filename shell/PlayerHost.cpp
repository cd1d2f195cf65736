#include "PlayerHost.h"

#include "EpisodeSession.h"
#include "widget/PlayerWidget.h"
#include "audio/DeviceAudioSink.h"

#include <QColor>
#include <QMediaDevices>
#include <QWidget>

#include <stdexcept>

namespace {

bool is(const QString& value, const char* name)
{
    return value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

std::runtime_error unplayable(const char* what, const QString& value)
{
    return std::runtime_error(std::string("The movie player cannot play with ") + what + " \"" +
                              value.toStdString() + "\".");
}

}  // namespace

PlayerHost::Playing PlayerHost::playing(const PlayerSettings& settings)
{
    Playing p;
    // Scaling: an empty setting is the player's default, the uniform fit.
    const QString& scale = settings.scale;
    if (scale.isEmpty() || is(scale, "ShowAll"))
        p.movie.scaleMode = rt::ScaleMode::ShowAll;
    else if (is(scale, "ExactFit"))
        p.movie.scaleMode = rt::ScaleMode::ExactFit;
    else if (is(scale, "NoScale"))
        p.movie.scaleMode = rt::ScaleMode::NoScale;
    else
        throw unplayable("the scale mode", scale);

    // The renderer always draws antialiased: every quality that asks for smoothing is met
    // (at least), one that asks for none is not.
    const QString& quality = settings.quality;
    if (is(quality, "Low") || is(quality, "AutoLow"))
        throw unplayable("the rendering quality", quality);
    if (!quality.isEmpty() && !is(quality, "Medium") && !is(quality, "High") && !is(quality, "AutoHigh") &&
        !is(quality, "Best"))
        throw unplayable("the rendering quality", quality);

    // An empty background leaves the movie's own colour.
    // Else it is six hexadecimal digits, red, green and blue, after an optional "#".
    if (!settings.background.isEmpty()) {
        const QString& text = settings.background;
        const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
        bool ok = digits.size() == 6;
        const uint rgb = ok ? digits.toUInt(&ok, 16) : 0;
        if (!ok)
            throw unplayable("the background colour", text);
        p.movie.background = QColor::fromRgb(QRgb(0xFF000000u | rgb));
    }

    p.movie.contextMenu = settings.menu;

    const QString& network = settings.allowNetworking;
    if (network.isEmpty() || is(network, "all"))
        p.network = NetworkAccess::All;
    else if (is(network, "internal"))
        p.network = NetworkAccess::Internal;
    else if (is(network, "none"))
        p.network = NetworkAccess::None;
    else
        throw unplayable("the network access", network);
    // Full screen: the player has no full-screen mode and the movie never asks for one, so
    // either answer leaves it in its window.
    return p;
}

void PlayerHost::checkMovie(const QByteArray& movie, const PlayerSettings& settings)
{
    // Only the movie carried in the container can be played; no file is read from disk.
    if (!settings.embedMovie)
        throw std::runtime_error("The movie player can only play the movie embedded in the program.");
    if (movie.isEmpty())
        throw std::runtime_error("The embedded movie is empty.");
    playing(settings);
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

    const Playing p = playing(settings);
    auto* session = new EpisodeSession(movie, std::move(sink), p.movie, p.network);
    auto* player = new rt::PlayerWidget(session->player(), parent);
    // The session lives exactly as long as the widget that plays it.
    session->setParent(player);
    player->setFocusPolicy(Qt::StrongFocus);
    player->setObjectName(QStringLiteral("Flash"));
    return player;
}
