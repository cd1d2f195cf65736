// The publisher's games feed as the game-over page reads it: any bytes give a list (or none),
// and the addresses in it, taken as the page takes them before fetching or opening one, are
// only ever web addresses when they are http or https with a host.

#include "FuzzCheck.h"
#include "net/AddressPolicy.h"
#include "parseGamesFeed.h"

#include <QUrl>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<game::GameEntry> games = game::parseGamesFeed(bytes);
    for (const game::GameEntry& entry : games) {
        for (const QString& address : {entry.iPath, entry.gPath}) {
            // As the page takes them: the address it fetches and opens, or none.
            const QUrl url = rt::AddressPolicy::webAddress(address);
            if (url.isEmpty())
                continue;
            fuzzCheck(url.isValid(), "a web address is a valid address");
            fuzzCheck(url.scheme() == u"http" || url.scheme() == u"https", "a web address is http or https");
            fuzzCheck(!url.host().isEmpty(), "a web address has a host");
            fuzzCheck(rt::AddressPolicy::isWebAddress(url), "a web address passes the policy it came through");
        }
    }
    return 0;
}
