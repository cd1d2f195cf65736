// The episode package inside a movie: arbitrary JSON either validates or is refused with a
// PackageError naming the field; nothing else escapes.

#include "EpisodeSchema.h"
#include "FuzzCheck.h"
#include "PackageError.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return 0;
    try {
        const zorvik::EpisodePackage package =
            zorvik::EpisodeSchema::fromJson(doc.object(), QStringLiteral("episode.json"), QString(),
                                            zorvik::EpisodeSchema::Scenes::InlineOnly);
        (void)package;
    } catch (const zorvik::PackageError& e) {
        fuzzCheck(e.file() == QStringLiteral("episode.json"), "a refusal names the file");
    }
    return 0;
}
