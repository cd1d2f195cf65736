#pragma once

#include "EpisodeSession.h"
#include "PlayerSettings.h"

#include "Player.h"

#include <QByteArray>

class QWidget;

// The one place the movie player is made: it is handed the movie read from the container and
// the settings it plays by, and becomes the game window's only control, named "Flash".
// Throws std::runtime_error when the player cannot start.
class PlayerHost {
public:
    // What the player plays by, from the container's settings: the stage's scale mode, the
    // background, the context menu and how far the movie may reach the network.
    struct Playing {
        rt::MovieSettings movie;
        NetworkAccess network = NetworkAccess::All;
    };
    // Throws std::runtime_error for a setting this player cannot play by.
    static Playing playing(const PlayerSettings& settings);

    // The checks createPlayer makes before any work: throws std::runtime_error when the
    // settings or the movie rule the player out.
    static void checkMovie(const QByteArray& movie, const PlayerSettings& settings);
    static QWidget* createPlayer(QWidget* parent, const QByteArray& movie,
                                 const PlayerSettings& settings);
};
