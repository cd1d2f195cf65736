#pragma once

#include "EpisodePackage.h"
#include "MovieBundle.h"

#include <QByteArray>
#include <QImage>
#include <functional>

#include <optional>

namespace zorvik {

// An episode's movie as the program loads it: the validated package, the pictures and the
// sound files, read from the movie file the build packs.
//
// Entries: "episode.json" (the package with its scenes inline), "pictures/level1.jpg" …
// "pictures/level3.jpg", "pictures/start.jpg", "pictures/about.jpg" (each at twice the stage
// density), and any further named files such as "sounds/bgsnd.ogg".
class EpisodeMovie {
public:
    static constexpr double kPictureDensity = 2.0;

    static QString packageEntry() { return QStringLiteral("episode.json"); }
    static QString levelPictureEntry(int level) { return QStringLiteral("pictures/level%1.jpg").arg(level); }
    static QString startPictureEntry() { return QStringLiteral("pictures/start.jpg"); }
    static QString aboutPictureEntry() { return QStringLiteral("pictures/about.jpg"); }

    // Bad input of any kind gives nothing and a reason, never a crash.
    static std::optional<EpisodeMovie> fromBytes(const QByteArray& bytes, QString* error = nullptr);

    const EpisodePackage& package() const { return package_; }
    const MovieBundle& bundle() const { return bundle_; }

    // Decodes a picture entry; a null image when it is missing or unreadable.
    QImage picture(const QString& entry) const;
    // The same, decoded when called: the program need not decode every picture before its
    // first window shows. Keeps the entry's bytes, not the movie.
    std::function<QImage()> pictureDecoder(const QString& entry) const;

private:
    EpisodeMovie(MovieBundle bundle, EpisodePackage package) : bundle_(std::move(bundle)), package_(std::move(package)) {}

    MovieBundle bundle_;
    EpisodePackage package_;
};

} // namespace zorvik
