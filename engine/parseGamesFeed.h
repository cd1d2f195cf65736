#pragma once

#include "GameEntry.h"

#include <QByteArray>
#include <vector>

namespace game {

// Reads the publisher's games feed: every `game` child of the root element, in document
// order, with the text of its `gName`, `gPath` and `iPath` children (CDATA and entities
// resolved; other content ignored; a missing child reads as empty text). The root's own
// name is not checked. A document that is not well-formed XML lists nothing at all, so a
// broken feed never shows half a list. Safe on any bytes.
std::vector<GameEntry> parseGamesFeed(const QByteArray& bytes);

}  // namespace game
