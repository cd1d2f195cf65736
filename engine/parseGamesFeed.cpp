#include "parseGamesFeed.h"

#include <QXmlStreamReader>

namespace game {

namespace {

// Reads one `game` element, the reader standing on its start; leaves it on its end.
GameEntry readGame(QXmlStreamReader& xml)
{
    GameEntry entry;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        // The value is the element's whole text content, nested elements included.
        if (name == u"gName")
            entry.gName = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (name == u"gPath")
            entry.gPath = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (name == u"iPath")
            entry.iPath = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            xml.skipCurrentElement();
    }
    return entry;
}

}  // namespace

std::vector<GameEntry> parseGamesFeed(const QByteArray& bytes)
{
    std::vector<GameEntry> games;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement())
        return {};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"game")
            games.push_back(readGame(xml));
        else
            xml.skipCurrentElement();
    }
    // Whatever follows the root must still be well-formed (comments, blanks), and the
    // document must end properly.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        return {};
    return games;
}

}  // namespace game
