#pragma once

#include "SettingsBlock.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// The embedded-movie container the game window carries: signature, movie length L, the movie
// itself, then the player's settings block. All integers are little-endian.
struct MovieContainer {
    static constexpr std::uint32_t kSignature = 0x55665566;

    QByteArray movie;
    SettingsBlock settings;

    QByteArray toBytes() const;

    // Throws ContainerError when the bytes do not read back as a container.
    static MovieContainer fromBytes(QByteArrayView bytes);
};
