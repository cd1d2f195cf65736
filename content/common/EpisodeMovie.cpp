/*
 * Turns the bytes of a packed movie into an EpisodeMovie, or into nothing plus a reason. The
 * bundle is opened first, then its package entry is parsed and validated, then the picture entries
 * are looked up. Decoding waits until picture() or a function from pictureDecoder() runs.
 */
#include "EpisodeMovie.h"

#include "EpisodeSchema.h"
#include "PackageError.h"

#include <QJsonDocument>

namespace zorvik {

std::optional<EpisodeMovie> EpisodeMovie::fromBytes(const QByteArray& bytes, QString* error)
{
    auto fail = [error](const QString& why) -> std::optional<EpisodeMovie> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    std::optional<MovieBundle> bundle = MovieBundle::fromBytes(bytes, error);
    if (!bundle)
        return std::nullopt;
    if (!bundle->contains(packageEntry()))
        return fail(QStringLiteral("movie has no %1").arg(packageEntry()));
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bundle->entry(packageEntry()), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return fail(QStringLiteral("%1: not a JSON object").arg(packageEntry()));
    // The schema reports a bad field by throwing; the catch below turns that into a reason, so
    // both kinds of failure reach the caller alike.
    try {
        EpisodePackage package = EpisodeSchema::fromJson(doc.object(), packageEntry(), QString(), EpisodeSchema::Scenes::InlineOnly);
        // Only presence is checked: a damaged JPEG passes here and shows up later as a null image.
        for (const QString& entry : {levelPictureEntry(1), levelPictureEntry(2), levelPictureEntry(3),
                                     startPictureEntry(), aboutPictureEntry()}) {
            if (!bundle->contains(entry))
                return fail(QStringLiteral("movie has no %1").arg(entry));
        }
        return EpisodeMovie(std::move(*bundle), std::move(package));
    } catch (const PackageError& e) {
        return fail(QString::fromStdString(e.what()));
    }
}

QImage EpisodeMovie::picture(const QString& entry) const
{
    return QImage::fromData(bundle_.entry(entry), "JPEG");
}

std::function<QImage()> EpisodeMovie::pictureDecoder(const QString& entry) const
{
    return [bytes = bundle_.entry(entry)] { return QImage::fromData(bytes, "JPEG"); };
}

} // namespace zorvik
