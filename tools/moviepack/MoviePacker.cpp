#include "MoviePacker.h"

#include "EpisodeMovie.h"
#include "EpisodeSchema.h"
#include "PageLayout.h"
#include "MovieBundleWriter.h"
#include "PackageError.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QSet>

namespace zorvik {

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackageError(path, QString(), QStringLiteral("cannot read: %1").arg(file.errorString()));
    return file.readAll();
}

} // namespace

QByteArray MoviePacker::pack(const Input& input)
{
    const EpisodePackage package = EpisodeSchema::loadFile(input.package);
    // Without the number face, text would fall back to another font and every number would
    // take another shape than the scenes were placed for.
    if (!QFontDatabase::families().contains(package.numberFace.family))
        throw PackageError(input.package, QStringLiteral("numberFace.family"),
                           QStringLiteral("the font '%1' is not installed").arg(package.numberFace.family));
    // The pages are drawn to the layout the package names: a name there is no layout of, or a
    // walkthrough the layout has no key for, fails here rather than when the movie is played.
    PageLayout::forPackage(package, input.package);
    MovieBundleWriter writer;
    writer.add(EpisodeMovie::packageEntry(), EpisodeSchema::inlinedJson(input.package));

    struct Picture { QString file; QString entry; QSize size; };
    const Picture pictures[] = {
        {"level1.jpg", EpisodeMovie::levelPictureEntry(1), package.art.levelSizes[0]},
        {"level2.jpg", EpisodeMovie::levelPictureEntry(2), package.art.levelSizes[1]},
        {"level3.jpg", EpisodeMovie::levelPictureEntry(3), package.art.levelSizes[2]},
        {"start.jpg", EpisodeMovie::startPictureEntry(), QSize(650, 500)},
        {"about.jpg", EpisodeMovie::aboutPictureEntry(), QSize(650, 500)},
    };
    for (const Picture& p : pictures) {
        const QString path = QDir(input.pictures).filePath(p.file);
        const QByteArray bytes = readFile(path);
        const QImage image = QImage::fromData(bytes, "JPEG");
        const QSize expected = p.size * int(EpisodeMovie::kPictureDensity);
        if (image.isNull())
            throw PackageError(path, QString(), QStringLiteral("not a JPEG picture"));
        if (image.size() != expected)
            throw PackageError(path, QString(), QStringLiteral("is %1 × %2 pixels, expected %3 × %4")
                                                    .arg(image.width()).arg(image.height())
                                                    .arg(expected.width()).arg(expected.height()));
        writer.add(p.entry, bytes);
    }

    QSet<QString> names;
    for (const auto& [name, path] : input.files) {
        if (name == EpisodeMovie::packageEntry() || name.startsWith(QLatin1String("pictures/")) || names.contains(name)
            || name.isEmpty() || name.toUtf8().size() > MovieBundle::kMaxNameLength)
            throw PackageError(path, QString(), QStringLiteral("cannot be packed as '%1': the name is taken or not allowed").arg(name));
        names.insert(name);
        writer.add(name, readFile(path));
    }
    return writer.toBytes();
}

} // namespace zorvik
