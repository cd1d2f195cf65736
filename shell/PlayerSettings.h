#pragma once

#include <QString>

// What the player is handed besides the movie: the settings it plays the movie with.
// Read from the container's settings block; the shell itself sets none of them.
struct PlayerSettings {
    QString scale;            // "ShowAll" until the movie switches to exact fit itself
    QString quality;          // "High": anti-aliased
    QString windowMode;       // "Window": the player draws into its own child window
    QString allowNetworking;  // "all"
    QString background;       // empty: the movie's own background colour; else "#RRGGBB"
    bool allowFullScreen = false;
    bool embedMovie = true;   // the movie in the container is played, no file is read
    bool menu = true;         // the player's context menu is on; the movie fills it
};
