#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class HttpClient;
class MovieClip;
}  // namespace rt

namespace game {

// The usage ping, sent at every entry of the game page: a form post to the tracking
// service naming the episode. The service's answer is read and thrown away; nothing it
// sends is ever run.
class MochiBot {
public:
    // The sandbox of a movie played from a local file without network access: no ping.
    static inline const QString LocalWithFile = QStringLiteral("localWithFile");

    struct Settings {
        QUrl address;             // the tracking service
        QString sandboxType;      // the movie's security sandbox, by its runtime name
        QString playerVersion;    // sent as `v`
        QString movieAddress;     // where the movie was loaded from
    };

    MochiBot(rt::HttpClient* http, Settings settings) : http_(http), settings_(std::move(settings)) {}

    // Adds a tracker (a display object with no content) under parent, posts the ping and
    // returns the tracker; in the local-file sandbox does nothing and returns null. The
    // tracker of an earlier call under the same parent is taken away first, so a long session
    // keeps one tracker, not one per game page.
    std::shared_ptr<rt::DisplayObject> track(rt::MovieClip& parent, const std::string& swfid);

    const Settings& settings() const { return settings_; }

private:
    rt::HttpClient* http_;
    Settings settings_;
};

}  // namespace game
