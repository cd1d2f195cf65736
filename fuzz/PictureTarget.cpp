// Pictures as they come off the network: whatever the bytes, a picture is refused or arrives
// within its caps, and screening the first bytes of a picture never turns away one that the
// whole body shows to be within them.

#include "FuzzCheck.h"
#include "OnlineLimits.h"
#include "net/PictureDecoder.h"

#include <cstdint>

namespace {

// The thumbnails' own caps: what the game-over page really takes from the network.
constexpr QSize kCap(game::OnlineLimits::ThumbnailMaxWidth, game::OnlineLimits::ThumbnailMaxHeight);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const rt::PictureDecoder::Result result = rt::PictureDecoder::decode(bytes, kCap);
    fuzzCheck(result.status == rt::NetStatus::Succeeded || result.status == rt::NetStatus::TooLarge ||
                  result.status == rt::NetStatus::BadImage,
              "a decode ends in success, too large or a bad picture");
    fuzzCheck((result.status == rt::NetStatus::Succeeded) != result.image.isNull(),
              "a picture exactly when the decode succeeds");
    if (result.status != rt::NetStatus::Succeeded)
        return 0;
    fuzzCheck(result.image.width() <= kCap.width() && result.image.height() <= kCap.height(),
              "a decoded picture is within its caps");
    for (qsizetype k = 0; k <= bytes.size(); k = k < 64 ? k + 1 : k * 2)
        fuzzCheck(rt::PictureDecoder::screenHeader(bytes.left(k), kCap) == rt::NetStatus::Pending,
                  "a prefix of a picture within its caps is never refused");
    return 0;
}
