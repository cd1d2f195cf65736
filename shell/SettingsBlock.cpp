/*
 * Converts the settings block between its stored bytes and typed entries, and draws the player's
 * settings from it. Entries carry no index or name in the bytes, so their order alone says which
 * setting each one is, and toBytes() and fromBytes() must walk them alike. Reading goes through a
 * Cursor that checks each field against the bytes left, and damage surfaces as a ContainerError.
 * Meaning is checked later: fromBytes() accepts any well-formed text, and playerSettings() is
 * where a bad yes/no value is refused.
 */
#include "SettingsBlock.h"

#include "ContainerError.h"

#include <QtEndian>

#include <string>

namespace {

void putU16(QByteArray& out, std::uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putU32(QByteArray& out, std::uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Reads little-endian fields front to back and names the offset when the bytes run out.
class Cursor {
public:
    // Keeps a view, not a copy, so the bytes must outlive the cursor.
    explicit Cursor(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype offset() const { return m_offset; }
    qsizetype remaining() const { return m_bytes.size() - m_offset; }

    // The one place the offset moves. It throws before moving, and u16() and u32() read through
    // it, so no field is read past the end.
    QByteArrayView take(qsizetype n, const char* what)
    {
        if (n < 0 || n > remaining())
            throw ContainerError("settings block: " + std::string(what) + " at offset " +
                                 std::to_string(m_offset) + " needs " + std::to_string(n) +
                                 " bytes, " + std::to_string(remaining()) + " left");
        const QByteArrayView v = m_bytes.sliced(m_offset, n);
        m_offset += n;
        return v;
    }
    std::uint16_t u16(const char* what) { return qFromLittleEndian<std::uint16_t>(take(2, what).data()); }
    std::uint32_t u32(const char* what) { return qFromLittleEndian<std::uint32_t>(take(4, what).data()); }

private:
    QByteArrayView m_bytes;
    qsizetype m_offset = 0;
};

// An absent entry counts as an empty text and is refused like other unknown values. The comparison
// is exact: "true" passes, "True" does not. The position serves the error message alone.
bool yesNo(const SettingsEntry& e, int position)
{
    const QString v = e.text.value_or(QString());
    if (v == u"-1" || v == u"1" || v == u"true")
        return true;
    if (v == u"0" || v == u"false")
        return false;
    throw ContainerError("settings block: entry " + std::to_string(position) +
                         " holds \"" + v.toStdString() + "\", not a yes/no value");
}

}  // namespace

// Adding 48, half the divisor, rounds to the nearest: 708 pixels give (1798320 + 48) / 96 = 18733,
// where the exact value is 18732.5. The sum fits 32 bits up to 1690931 pixels.
std::uint32_t pixelsToHimetric(std::uint32_t pixels)
{
    // 2540 hundredths of a millimetre to the inch, 96 pixels to the inch.
    return (pixels * 2540u + 48u) / 96u;
}

SettingsBlock SettingsBlock::standard(const QString& movieSourcePath)
{
    SettingsBlock b;
    b.widthHimetric = pixelsToHimetric(708);
    b.heightHimetric = pixelsToHimetric(554);
    const QString empty = QStringLiteral("");
    // The place in this list is the setting's identity and has to agree with the Position enum;
    // swapping two lines would swap two settings.
    b.entries = {
        SettingsEntry::of(empty),                        //  1
        SettingsEntry::of(movieSourcePath),              //  2 Movie
        SettingsEntry::of(movieSourcePath),              //  3
        SettingsEntry::of(QStringLiteral("Window")),     //  4 WMode
        SettingsEntry::of(QStringLiteral("0")),          //  5
        SettingsEntry::of(QStringLiteral("-1")),         //  6
        SettingsEntry::of(QStringLiteral("High")),       //  7 Quality2
        SettingsEntry::of(empty),                        //  8 SAlign
        SettingsEntry::of(QStringLiteral("-1")),         //  9 Menu
        SettingsEntry::none(),                           // 10 Base
        SettingsEntry::of(empty),                        // 11
        SettingsEntry::of(QStringLiteral("ShowAll")),    // 12 Scale
        SettingsEntry::of(QStringLiteral("0")),          // 13 DeviceFont
        SettingsEntry::of(QStringLiteral("-1")),         // 14 EmbedMovie
        SettingsEntry::of(empty),                        // 15 BGColor
        SettingsEntry::none(),                           // 16 SWRemote
        SettingsEntry::of(empty),                        // 17 MovieData
        SettingsEntry::nullObject(),                     // 18
        SettingsEntry::of(QStringLiteral("1")),          // 19 SeamlessTabbing
        SettingsEntry::of(QStringLiteral("0")),          // 20 Profile
        SettingsEntry::none(),                           // 21 ProfileAddress
        SettingsEntry::of(QStringLiteral("0")),          // 22 ProfilePort
        SettingsEntry::of(QStringLiteral("all")),        // 23 AllowNetworking
        SettingsEntry::of(QStringLiteral("false")),      // 24 AllowFullScreen
    };
    return b;
}

QByteArray SettingsBlock::toBytes() const
{
    QByteArray out;
    putU32(out, formatWord);
    putU32(out, widthHimetric);
    putU32(out, heightHimetric);
    for (const SettingsEntry& e : entries) {
        // An object entry is its type code and 16 bytes, with no byte count between them.
        if (e.kind == SettingsEntry::Kind::Object) {
            putU16(out, kObjectType);
            // Cut or padded with zeros to exactly 16 bytes, because the reader takes 16 whatever
            // the entry held.
            QByteArray object = e.object.left(16);
            object.resize(16, '\0');
            out.append(object);
            continue;
        }
        putU16(out, kTextType);
        if (!e.text) {
            putU32(out, 0);
            continue;
        }
        // UTF-16LE with its terminating NUL: an empty text still takes two bytes.
        const QString& s = *e.text;
        // The count is in bytes and includes the NUL: "High" gives (4 + 1) * 2 = 10.
        putU32(out, std::uint32_t((s.size() + 1) * 2));
        for (QChar c : s)
            putU16(out, c.unicode());
        putU16(out, 0);
    }
    return out;
}

SettingsBlock SettingsBlock::fromBytes(QByteArrayView bytes)
{
    Cursor in(bytes);
    SettingsBlock b;
    b.formatWord = in.u32("format word");
    b.widthHimetric = in.u32("control width");
    b.heightHimetric = in.u32("control height");
    for (int i = 0; i < kEntryCount; ++i) {
        SettingsEntry& e = b.entries[std::size_t(i)];
        // Counted from 1, so the number in an error message matches the Position enum.
        const std::string name = "entry " + std::to_string(i + 1);
        const std::uint16_t type = in.u16(name.c_str());
        if (type == kObjectType) {
            e = SettingsEntry{SettingsEntry::Kind::Object, std::nullopt,
                              in.take(16, name.c_str()).toByteArray()};
            continue;
        }
        // An unknown type cannot be skipped, since its length is not known and the entries after
        // it could not be found.
        if (type != kTextType)
            throw ContainerError("settings block: " + name + " has unknown type code " +
                                 std::to_string(type));
        const std::uint32_t n = in.u32(name.c_str());
        // A count of 0 means no text at all, not even a NUL, and is kept apart from an empty text,
        // whose count is 2.
        if (n == 0) {
            e = SettingsEntry::none();
            continue;
        }
        // Checked before anything is reserved, so a huge false count cannot cause a huge
        // allocation; an odd count would leave half a UTF-16 unit.
        if (n % 2 != 0 || qsizetype(n) > in.remaining())
            throw ContainerError("settings block: " + name + " claims " + std::to_string(n) +
                                 " bytes of text, " + std::to_string(in.remaining()) + " left");
        const QByteArrayView raw = in.take(qsizetype(n), name.c_str());
        QString text;
        text.reserve(raw.size() / 2);
        // Reading each unit from its two bytes works at any alignment and on either byte order.
        for (qsizetype k = 0; k < raw.size(); k += 2)
            text.append(QChar(qFromLittleEndian<std::uint16_t>(raw.data() + k)));
        // Just the last unit is tested and removed; a NUL earlier in the text stays part of it.
        // Ten bytes for "High" yield five units, then four characters.
        if (!text.endsWith(QChar(0)))
            throw ContainerError("settings block: " + name + " text lacks its terminating NUL");
        text.chop(1);
        e = SettingsEntry::of(text);
    }
    // The block has no total length of its own, so leftover bytes are the sign that it and its
    // container disagree.
    if (in.remaining() != 0)
        throw ContainerError("settings block: " + std::to_string(in.remaining()) +
                             " stray bytes after the last entry");
    return b;
}

// Absent text entries come out as empty strings, which PlayerHost::playing() accepts as defaults
// for scale, quality, background and network access. The three yes/no entries have no such default
// and must hold a valid value, or yesNo() throws.
PlayerSettings SettingsBlock::playerSettings() const
{
    PlayerSettings s;
    s.scale = at(Scale).text.value_or(QString());
    s.quality = at(Quality2).text.value_or(QString());
    s.windowMode = at(WMode).text.value_or(QString());
    s.allowNetworking = at(AllowNetworking).text.value_or(QString());
    s.background = at(BGColor).text.value_or(QString());
    s.allowFullScreen = yesNo(at(AllowFullScreen), AllowFullScreen);
    s.embedMovie = yesNo(at(EmbedMovie), EmbedMovie);
    s.menu = yesNo(at(Menu), Menu);
    return s;
}
