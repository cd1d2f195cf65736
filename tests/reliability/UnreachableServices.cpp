#include "UnreachableServices.h"

#include "ServiceAddresses.h"

#include <QHostAddress>
#include <QTcpServer>

namespace reliability {

int unreachablePort()
{
    static const int port = [] {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int p = probe.serverPort();
        probe.close();
        return p;
    }();
    return port;
}

}  // namespace reliability

// The addresses are build configuration: this program is built with its own, in place of
// the ones the cache variables give the games.
zorvik::ServiceAddresses zorvik::ServiceAddresses::fromBuild()
{
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(reliability::unreachablePort());
    return ServiceAddresses{QUrl(base), QUrl(base), QUrl(base + QStringLiteral("/ping")),
                            QUrl(base + QStringLiteral("/walkthrough/"))};
}
