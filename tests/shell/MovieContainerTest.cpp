/*
 * Pins down the binary form of a movie container: a four-byte signature, a four-byte movie length,
 * the movie itself, then a settings block of three header words and 24 entries, with numbers in
 * little-endian order. The writer is compared with a block assembled by hand here and with known
 * total lengths. The reader is then tested on the writer's output, first intact and then damaged
 * in one place at a time, so the reader tests lean on the writer being right.
 */
#include "ContainerError.h"
#include "MovieContainer.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

// The factor 31 is odd, so the pattern runs through all 256 byte values before repeating, and a
// movie read back from a slightly wrong offset will not compare equal.
QByteArray movieOf(int size)
{
    QByteArray m(size, '\0');
    for (int i = 0; i < size; ++i)
        m[i] = char(i * 31 + 7);
    return m;
}

// Needs n of at least 3, the length of the drive prefix.
QString pathOfLength(int n)
{
    return QStringLiteral("C:\\").append(QString(n - 3, QLatin1Char('x')));
}

// The settings block written out field by field, independently of the writer.
QByteArray expectedBlock(const QString& path)
{
    QByteArray b;
    auto u16 = [&](quint16 v) { char x[2]; qToLittleEndian(v, x); b.append(x, 2); };
    auto u32 = [&](quint32 v) { char x[4]; qToLittleEndian(v, x); b.append(x, 4); };
    auto text = [&](const char16_t* s) {
        const QString t = QString::fromUtf16(s);
        u16(8);
        // The length counts bytes, not characters, and includes the two-byte NUL: "0" gives 4 and
        // an empty text gives 2.
        u32(quint32(t.size() * 2 + 2));
        for (QChar c : t) u16(c.unicode());
        u16(0);
    };
    // An absent value has the same type code as a text but length 0 and no NUL, which keeps it
    // distinct from an empty text with its length of 2.
    auto none = [&] { u16(8); u32(0); };
    u32(0x900); u32(18733); u32(14658);
    text(u"");
    text(reinterpret_cast<const char16_t*>(path.utf16()));
    text(reinterpret_cast<const char16_t*>(path.utf16()));
    text(u"Window"); text(u"0"); text(u"-1"); text(u"High"); text(u""); text(u"-1");
    none();
    text(u""); text(u"ShowAll"); text(u"0"); text(u"-1"); text(u"");
    none();
    text(u"");
    // The type 13 entry has no length field; its 16 bytes follow the type code directly.
    u16(13); b.append(QByteArray(16, '\0'));
    text(u"1"); text(u"0");
    none();
    text(u"0"); text(u"all"); text(u"false");
    return b;
}

}  // namespace

TEST(MovieContainer, StandardSettingsBlockIsLaidOutByteForByte)
{
    const QString path = QStringLiteral("D:\\work\\ep5\\movie.swf");
    const QByteArray block = SettingsBlock::standard(path).toBytes();
    EXPECT_EQ(block.toHex(' '), expectedBlock(path).toHex(' '));
    // The first bytes as they sit in the file: 00 09 00 00, then 18733 and 14658.
    EXPECT_EQ(block.left(12).toHex(' '), QByteArray("00 09 00 00 2d 49 00 00 42 39 00 00"));
}

TEST(MovieContainer, ContainerLengthsMatchTheShippedEpisodes)
{
    // Movie length and authoring-path length give the stored container's length.
    struct Case { int movieLength; int pathLength; int containerLength; };
    // Apart from the path the block takes 280 bytes, and the path is stored twice at two bytes a
    // character. A 55-character path gives 280 + 4 * 55 = 500, and with the 8-byte header 1340112
    // + 508 = 1340620.
    const Case cases[] = {
        {1340112, 55, 1340620}, {1592614, 57, 1593130}, {1779803, 53, 1780303},
        {1332468, 45, 1332936}, {1393442, 58, 1393962}, {1486950, 59, 1487474},
        {1465186, 51, 1465678},
    };
    for (const Case& c : cases) {
        MovieContainer mc{QByteArray(c.movieLength, 'F'), SettingsBlock::standard(pathOfLength(c.pathLength))};
        const QByteArray bytes = mc.toBytes();
        EXPECT_EQ(bytes.size(), c.containerLength) << "movie " << c.movieLength;
        // Four bytes in hex with three separators make 11 characters.
        EXPECT_EQ(bytes.left(8).toHex(' ').left(11), QByteArray("66 55 66 55"));
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(c.movieLength));
    }
}

TEST(MovieContainer, RoundTripKeepsMovieAndEverySetting)
{
    SettingsBlock settings = SettingsBlock::standard(QStringLiteral("путь\\к фильму.swf"));
    settings.at(SettingsBlock::Base) = SettingsEntry::of(QStringLiteral(""));   // empty, not absent
    settings.at(SettingsBlock::SAlign) = SettingsEntry::none();
    // Covers a container with no movie at all, a single byte, and a size just past a power of two.
    for (int size : {0, 1, 4097}) {
        const MovieContainer written{movieOf(size), settings};
        const MovieContainer read = MovieContainer::fromBytes(written.toBytes());
        EXPECT_EQ(read.movie, written.movie) << "movie of " << size;
        EXPECT_TRUE(read.settings == settings) << "movie of " << size;
    }
}

TEST(MovieContainer, SettingsBlockReadsThePlayersSettingsAndRejectsOddYesNoValues)
{
    const auto c = MovieContainer::fromBytes(
        MovieContainer{movieOf(10), SettingsBlock::standard(QStringLiteral("m.zpk"))}.toBytes());
    const PlayerSettings s = c.settings.playerSettings();
    EXPECT_EQ(s.scale, QStringLiteral("ShowAll"));
    EXPECT_EQ(s.quality, QStringLiteral("High"));
    EXPECT_EQ(s.windowMode, QStringLiteral("Window"));
    EXPECT_EQ(s.allowNetworking, QStringLiteral("all"));
    // Qt treats a null and an empty QString as equal, so this does not tell an absent background
    // from an empty one.
    EXPECT_EQ(s.background, QString());
    EXPECT_FALSE(s.allowFullScreen);
    EXPECT_TRUE(s.embedMovie);
    EXPECT_TRUE(s.menu);

    SettingsBlock odd = c.settings;
    odd.at(SettingsBlock::EmbedMovie) = SettingsEntry::of(QStringLiteral("maybe"));
    // The odd text can be stored without complaint; it is turning the block into player settings
    // that throws.
    EXPECT_THROW(odd.playerSettings(), ContainerError);
}

TEST(MovieContainer, ReaderRejectsBytesThatDoNotReadBack)
{
    const QByteArray good =
        MovieContainer{movieOf(100), SettingsBlock::standard(QStringLiteral("m"))}.toBytes();
    // The block starts at byte 108. Past its 12 header bytes, the first entry has its type code at
    // blockAt + 12, its length at + 14 and its text at + 18.
    const qsizetype blockAt = 8 + 100;

    auto withU32 = [&](qsizetype at, quint32 v) {
        QByteArray b = good;
        qToLittleEndian(v, b.data() + at);
        return b;
    };
    auto withU16 = [&](qsizetype at, quint16 v) {
        QByteArray b = good;
        qToLittleEndian(v, b.data() + at);
        return b;
    };
    struct Case { const char* name; QByteArray bytes; const char* message; };
    // Each case must get past the checks before the one it aims at. The oversized text length
    // 0x7FFFFFFE is even, so it cannot fail for being odd, and the first entry is an empty text,
    // so the two bytes at blockAt + 18 are its NUL.
    const Case cases[] = {
        {"empty", QByteArray(), "shorter than its 8-byte header"},
        {"bad signature", withU32(0, 0x55665567), "signature 0x55665567"},
        {"length one past the end", withU32(4, quint32(good.size() - 8 + 1)), "runs past the end"},
        {"length near 2^32", withU32(4, 0xFFFFFFF0u), "runs past the end"},
        {"settings cut short", good.left(good.size() - 3), "entry 24"},
        {"header words only", good.left(blockAt + 12), "entry 1"},
        {"unknown type code", withU16(blockAt + 12, 3), "unknown type code 3"},
        {"text longer than the rest", withU32(blockAt + 14, 0x7FFFFFFE), "claims"},
        {"odd text byte count", withU32(blockAt + 14, 3), "claims 3 bytes"},
        {"text without its NUL", withU16(blockAt + 18, 'x'), "terminating NUL"},
        {"stray bytes after the block", good + QByteArray("!!"), "2 stray bytes"},
    };
    for (const Case& c : cases) {
        try {
            MovieContainer::fromBytes(c.bytes);
            // Reached only if nothing was thrown; an exception of another type escapes the catch
            // and fails the test.
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const ContainerError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}
