#include "parseGamesFeed.h"

#include <QXmlStreamReader>

namespace game {

namespace {

// A title longer than this is cut where the feed is read: no holder shows more than a few
// dozen characters, and laying out a huge one would stall the page.
constexpr qsizetype kTitleChars = 200;

// Reads one `game` element, the reader standing on its start; leaves it on its end.
GameEntry readGame(QXmlStreamReader& xml)
{
    GameEntry entry;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        // The value is the element's whole text content, nested elements included.
        if (name == u"gName") {
            entry.gName = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (entry.gName.size() > kTitleChars) {
                qsizetype cut = kTitleChars;
                if (entry.gName[cut - 1].isHighSurrogate())
                    --cut;
                entry.gName.truncate(cut);
            }
        }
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
