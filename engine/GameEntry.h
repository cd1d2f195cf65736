#pragma once

#include <QString>

namespace game {

// One listed game of the publisher's games feed, as the feed gives it.
struct GameEntry {
    QString gName;  // title shown on the page
    QString gPath;  // the game's web page
    QString iPath;  // its thumbnail picture

    bool operator==(const GameEntry&) const = default;
};

}  // namespace game
