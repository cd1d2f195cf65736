// The movie file as the shell hands it over: the bundle, its episode package and the entries
// the player asks for. Bad bytes give nothing and a reason, never a crash.

#include "EpisodeMovie.h"
#include "FuzzCheck.h"
#include "MovieBundle.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    QString error;
    const std::optional<zorvik::MovieBundle> bundle = zorvik::MovieBundle::fromBytes(bytes, &error);
    fuzzCheck(bundle.has_value() || !error.isEmpty(), "a refused bundle says why");
    if (bundle) {
        qint64 total = 0;
        for (const QString& name : bundle->names()) {
            fuzzCheck(bundle->contains(name), "every listed entry is found");
            total += bundle->entry(name).size();
        }
        fuzzCheck(total <= bytes.size(), "entries never hold more bytes than the file");
    }

    error.clear();
    const std::optional<zorvik::EpisodeMovie> movie = zorvik::EpisodeMovie::fromBytes(bytes, &error);
    fuzzCheck(movie.has_value() || !error.isEmpty(), "a refused movie says why");
    fuzzCheck(!movie || bundle, "no movie without a bundle");
    return 0;
}
