#pragma once

#include "PlayerSettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// One entry of the settings block. A text entry is either absent (written with byte count 0)
// or a text, possibly empty (written with its terminating NUL, so an empty text has 2 bytes).
// The single object entry carries 16 bytes, all zero when it refers to no object.
struct SettingsEntry {
    enum class Kind { Text, Object };

    Kind kind = Kind::Text;
    std::optional<QString> text;
    QByteArray object;  // 16 bytes for an object entry

    static SettingsEntry none() { return {}; }
    static SettingsEntry of(const QString& value) { return {Kind::Text, value, {}}; }
    static SettingsEntry nullObject() { return {Kind::Object, std::nullopt, QByteArray(16, '\0')}; }

    friend bool operator==(const SettingsEntry&, const SettingsEntry&) = default;
};

// The player's settings as the container stores them: three header words (a format word and
// the control's size in hundredths of a millimetre), then twenty-four entries in a fixed order.
class SettingsBlock {
public:
    static constexpr int kEntryCount = 24;
    static constexpr std::uint32_t kFormatWord = 0x00000900;
    static constexpr std::uint16_t kTextType = 8;     // variant type: text
    static constexpr std::uint16_t kObjectType = 13;  // variant type: object reference

    // Positions, counted from 1 as the entries are laid out.
    enum Position {
        MovieSource = 2, MovieSourceCopy = 3, WMode = 4, Quality2 = 7, SAlign = 8, Menu = 9,
        Base = 10, Scale = 12, DeviceFont = 13, EmbedMovie = 14, BGColor = 15, SWRemote = 16,
        MovieData = 17, ObjectReference = 18, SeamlessTabbing = 19, Profile = 20,
        ProfileAddress = 21, ProfilePort = 22, AllowNetworking = 23, AllowFullScreen = 24,
    };

    std::uint32_t formatWord = kFormatWord;
    std::uint32_t widthHimetric = 0;
    std::uint32_t heightHimetric = 0;
    std::array<SettingsEntry, kEntryCount> entries;

    // The block every episode writes: a 708 × 554 control, embedded movie, uniform scaling,
    // high quality, network allowed, no full screen. The source path is informative only.
    static SettingsBlock standard(const QString& movieSourcePath);

    const SettingsEntry& at(Position p) const { return entries[std::size_t(p) - 1]; }
    SettingsEntry& at(Position p) { return entries[std::size_t(p) - 1]; }

    QByteArray toBytes() const;

    // Reads a block that fills `bytes` exactly. Throws ContainerError.
    static SettingsBlock fromBytes(QByteArrayView bytes);

    // The settings the player relies on. Throws ContainerError when a yes/no entry holds
    // anything else.
    PlayerSettings playerSettings() const;

    friend bool operator==(const SettingsBlock&, const SettingsBlock&) = default;
};

// Pixels at 96 dots per inch to hundredths of a millimetre, rounded to the nearest.
std::uint32_t pixelsToHimetric(std::uint32_t pixels);
