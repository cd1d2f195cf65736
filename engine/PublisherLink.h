#pragma once

#include <QString>
#include <QUrl>

namespace rt {
class Navigator;
}

namespace game {

// Whether a link to the publisher's home page first looks at the movie's own address.
enum class AddressCheck { Checked, Unchecked };

// The links to the publisher's home page (the logos and the context-menu entry). A
// checked link does nothing when the movie's own address contains the site's name:
// the movie is then already on the publisher's site.
class PublisherLink {
public:
    PublisherLink() = default;
    PublisherLink(rt::Navigator* navigator, const QUrl& webSite, QString siteName, const QString& movieAddress);

    // Scheme and host of the web site (and its port, when it names one), no closing "/".
    QString homeAddress() const { return home_; }
    bool onOwnSite() const { return onOwnSite_; }

    // The logos: the home page with a closing "/".
    void sendWebsite(AddressCheck check) const;
    // The context-menu entry: its caption, the home address as it stands.
    void openHomeAddress(AddressCheck check) const;

private:
    void open(const QString& address, AddressCheck check) const;

    rt::Navigator* navigator_ = nullptr;
    QString home_;
    bool onOwnSite_ = false;
};

}  // namespace game
