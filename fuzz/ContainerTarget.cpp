// The embedded-movie container as the game window reads it from its resource: any bytes
// either read back or throw ContainerError, and whatever reads back writes out to the very
// same bytes (the format has one spelling of everything).

#include "ContainerError.h"
#include "FuzzCheck.h"
#include "MovieContainer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MovieContainer container;
    try {
        container = MovieContainer::fromBytes(bytes);
    } catch (const ContainerError&) {
        return 0;
    }
    fuzzCheck(container.toBytes() == bytes, "a container that reads back writes out the same bytes");
    try {
        (void)container.settings.playerSettings();
    } catch (const ContainerError&) {
        // a yes/no entry holding something else: refused with a reason, as it should be
    }
    return 0;
}
