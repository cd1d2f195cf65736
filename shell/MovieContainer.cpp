/*
 * Packs a movie and its settings block into one byte string and takes it apart again. An 8-byte
 * header of signature and movie length comes first; the settings carry no length of their own and
 * are simply what follows the movie. Reading checks the header before slicing, so a bad length
 * ends in a ContainerError.
 */
#include "MovieContainer.h"

#include "ContainerError.h"

#include <QtEndian>

#include <cstdio>
#include <string>

QByteArray MovieContainer::toBytes() const
{
    const QByteArray block = settings.toBytes();
    QByteArray out;
    out.reserve(8 + movie.size() + block.size());
    char word[4];
    qToLittleEndian(kSignature, word);
    out.append(word, 4);
    qToLittleEndian(std::uint32_t(movie.size()), word);
    out.append(word, 4);
    out.append(movie);
    out.append(block);
    return out;
}

MovieContainer MovieContainer::fromBytes(QByteArrayView bytes)
{
    if (bytes.size() < 8)
        throw ContainerError("movie container: " + std::to_string(bytes.size()) +
                             " bytes, shorter than its 8-byte header");
    const auto signature = qFromLittleEndian<std::uint32_t>(bytes.data());
    if (signature != kSignature) {
        // "0x", eight digits and the terminating NUL make 11.
        char hex[11];
        std::snprintf(hex, sizeof hex, "0x%08X", unsigned(signature));
        throw ContainerError(std::string("movie container: signature ") + hex +
                             " is not 0x55665566");
    }
    // Compared in 64 bits: a length near 2^32 must not wrap round.
    const qint64 length = qFromLittleEndian<std::uint32_t>(bytes.data() + 4);
    if (length > bytes.size() - 8)
        throw ContainerError("movie container: movie length " + std::to_string(length) +
                             " runs past the end (" + std::to_string(bytes.size() - 8) +
                             " bytes follow the header)");
    MovieContainer c;
    c.movie = bytes.sliced(8, length).toByteArray();
    // SettingsBlock::fromBytes refuses leftover bytes, so nothing may follow the settings in a
    // container.
    c.settings = SettingsBlock::fromBytes(bytes.sliced(8 + length));
    return c;
}
