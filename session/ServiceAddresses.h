#pragma once

#include <QUrl>

namespace zorvik {

// The addresses of the outside services, chosen when the programs are built (CMake cache
// variables ZORVIK_*_URL). Tests fill one by hand with loopback addresses. New services
// get a field here and a cache variable beside the others.
struct ServiceAddresses {
    QUrl scoreServer;      // host that takes score submissions
    QUrl webSite;          // the publisher's site: home page, games feed, high-score page
    QUrl trackingService;  // where the usage ping is posted
    QUrl walkthroughPage;  // opened by the walkthrough button
    QString webSiteName;   // the site's name, found in the address of a movie played from the site

    static ServiceAddresses fromBuild();
};

}  // namespace zorvik
