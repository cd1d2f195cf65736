#pragma once

#include "PlayerSettings.h"

#include <QByteArray>

class QWidget;

// The one place the movie player is made: it is handed the movie read from the container and
// the settings it plays by, and becomes the game window's only control, named "Flash".
// Throws std::runtime_error when the player cannot start.
class PlayerHost {
public:
    // The checks createPlayer makes before any work: throws std::runtime_error when the
    // settings or the movie rule the player out.
    static void checkMovie(const QByteArray& movie, const PlayerSettings& settings);
    static QWidget* createPlayer(QWidget* parent, const QByteArray& movie,
                                 const PlayerSettings& settings);
};
