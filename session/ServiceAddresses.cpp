/*
 * Turns the address constants fixed at build time into a ServiceAddresses.
 */
#include "ServiceAddresses.h"

#include "BuildServiceAddresses.h"

namespace zorvik {

ServiceAddresses ServiceAddresses::fromBuild()
{
    // Filled by position: four fields are QUrl, so a swapped pair would still compile.
    return ServiceAddresses{
        QUrl(QString::fromUtf8(build::scoreServer)),
        QUrl(QString::fromUtf8(build::webSite)),
        QUrl(QString::fromUtf8(build::trackingService)),
        QUrl(QString::fromUtf8(build::walkthroughPage)),
        QString::fromUtf8(build::webSiteName),
    };
}

}  // namespace zorvik
