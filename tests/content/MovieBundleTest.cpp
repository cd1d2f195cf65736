/*
 * Writes small bundles in memory, reads them back whole or damaged, and checks what the readers
 * accept and which reason they give for refusing. Most tests start from the same sample bundle and
 * overwrite bytes at fixed offsets, so they depend on its layout: version at 8, entry count at 12,
 * records from 16, each a two-byte name length, the name, then eight bytes each of offset and
 * length. A change to the format or to the first sample entry moves those offsets.
 */
#include "EpisodeMovie.h"
#include "MovieBundle.h"
#include "MovieBundleWriter.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cstring>

using zorvik::EpisodeMovie;
using zorvik::MovieBundle;
using zorvik::MovieBundleWriter;

namespace {

QByteArray sampleBundle()
{
    MovieBundleWriter w;
    w.add("episode.json", "{\"a\":1}");
    w.add("sounds/тишина.ogg", QByteArray());   // empty entry, non-ASCII name
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    w.add("pictures/level1.jpg", QByteArray("\x00\xff\x10\x00", 4));
    return w.toBytes();
}

// Overwrites a little-endian integer inside the bundle.
QByteArray patched(QByteArray bytes, int offset, quint64 value, int width)
{
    // Low byte first: 1000 over 8 bytes becomes e8 03 and six zeros. The array was taken by value,
    // so the caller's good bundle stays intact for the next case.
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

// Offset of the first record's fields in sampleBundle(): records are sorted by name, so the
// first is "episode.json" (12 bytes).
constexpr int kFirstNameLength = 16, kFirstOffset = 16 + 2 + 12, kFirstLength = kFirstOffset + 8;

} // namespace

TEST(MovieBundle, RoundTripKeepsEveryEntryByteForByte)
{
    const auto bundle = MovieBundle::fromBytes(sampleBundle());
    ASSERT_TRUE(bundle);
    // Names come back sorted, not in the order of adding, which put the sound before the picture.
    EXPECT_EQ(bundle->names(), QStringList({"episode.json", "pictures/level1.jpg", "sounds/тишина.ogg"}));
    EXPECT_EQ(bundle->entry("episode.json"), QByteArray("{\"a\":1}"));
    EXPECT_EQ(bundle->entry("pictures/level1.jpg"), QByteArray("\x00\xff\x10\x00", 4));
    // An empty entry reads as empty bytes, so contains is what shows that it is present.
    EXPECT_TRUE(bundle->contains("sounds/тишина.ogg"));
    EXPECT_TRUE(bundle->entry("sounds/тишина.ogg").isEmpty());
    EXPECT_FALSE(bundle->contains("missing"));
}

TEST(MovieBundle, SameEntriesGiveSameBytesWhateverTheOrderOfAdding)
{
    MovieBundleWriter a, b;
    a.add("x", "1");
    a.add("y", "2");
    b.add("y", "2");
    b.add("x", "0");
    b.add("x", "1");   // replaced, not added twice
    EXPECT_EQ(a.toBytes(), b.toBytes());
}

TEST(MovieBundle, WriterRefusesNamesTheReaderWouldRefuse)
{
    MovieBundleWriter w;
    EXPECT_THROW(w.add("", "x"), std::invalid_argument);
    // 256 would fit the two-byte length field, so this refusal comes from a tighter limit on
    // names.
    EXPECT_THROW(w.add(QString(256, 'n'), "x"), std::invalid_argument);
    EXPECT_THROW(w.add(QString("a") + QChar(0) + "b", "x"), std::invalid_argument);
}

TEST(MovieBundle, EveryTruncationIsRejected)
{
    const QByteArray whole = sampleBundle();
    // Starts at no bytes at all and stops one short of the whole, which is valid.
    for (int size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(MovieBundle::fromBytes(whole.left(size))) << "accepted the first " << size << " bytes";
}

TEST(MovieBundle, MalformedHeadersAndRecordsAreRejectedWithAReason)
{
    const QByteArray good = sampleBundle();
    struct Case { const char* what; QByteArray bytes; const char* reason; };
    // An empty reason matches any message, so those rows only ask for a refusal with some text.
    // The overflow rows aim at sums that wrap: offset 2^64 - 4 plus the 7 bytes of the first entry
    // gives 3, which would look inside the file. Offset 20 lies within the first record, which
    // spans 16 to 46.
    const Case cases[] = {
        {"bad signature", patched(good, 0, 'X', 1), "signature"},
        {"unknown version", patched(good, 8, 2, 4), "version"},
        {"absurd entry count", patched(good, 12, 0xffffffffu, 4), "too many"},
        {"more entries than records", patched(good, 12, 4, 4), ""},
        {"empty name", patched(good, kFirstNameLength, 0, 2), "name length"},
        {"name past the end", patched(good, kFirstNameLength, 255, 2), ""},
        {"length past the end", patched(good, kFirstLength, 1000, 8), "past the end"},
        {"length that overflows", patched(good, kFirstLength, ~0ULL, 8), "past the end"},
        {"offset that overflows", patched(good, kFirstOffset, ~0ULL - 3, 8), "past the end"},
        {"offset into the records", patched(good, kFirstOffset, 20, 8), "not where"},
        {"trailing bytes", good + QByteArray("junk"), "after the last"},
        {"name not UTF-8", patched(good, kFirstNameLength + 2, 0xff, 1), "UTF-8"},
        {"name with NUL", patched(good, kFirstNameLength + 2, 0, 1), "UTF-8"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(MovieBundle::fromBytes(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.what << ": " << error.toStdString();
    }

    MovieBundleWriter twice;
    twice.add("a", "1");
    twice.add("b", "2");
    QByteArray dup = twice.toBytes();
    // 16 header bytes, 19 for the first record (2 + 1 + 16), then 2 for the name length put the
    // second name at 37. Both names are one byte long, so nothing else has to change.
    dup[16 + (2 + 1 + 16) + 2] = 'a';   // the second record's name becomes "a" too
    QString error;
    EXPECT_FALSE(MovieBundle::fromBytes(dup, &error));
    EXPECT_TRUE(error.contains("twice")) << error.toStdString();
}

TEST(MovieBundle, RandomCorruptionNeverYieldsEntriesOutsideTheFile)
{
    // A cheap stand-in for fuzzing: whatever the reader accepts stays inside the bytes it got.
    const QByteArray good = sampleBundle();
    // The fixed seed makes a failing round repeat on every run. The product wraps at 64 bits, and
    // the shift drops the low bits, which repeat soonest in such a generator.
    quint64 state = 12345;
    auto next = [&state] { state = state * 6364136223846793005ULL + 1442695040888963407ULL; return state >> 33; };
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        const int flips = 1 + int(next() % 4);
        // Positions may coincide and a new byte may equal the old one, so a round can leave the
        // bundle unchanged and still valid.
        for (int i = 0; i < flips; ++i)
            bytes[int(next() % quint64(bytes.size()))] = char(next());
        // Refusal is a fine outcome; only accepted bundles are measured. Summing the sizes also
        // catches entries that overlap enough to exceed the file together.
        if (const auto bundle = MovieBundle::fromBytes(bytes)) {
            qint64 total = 0;
            for (const QString& name : bundle->names())
                total += bundle->entry(name).size();
            EXPECT_LE(total, bytes.size());
        }
    }
}

TEST(EpisodeMovie, RefusesMoviesThatAreNotWholeEpisodes)
{
    struct Case { const char* what; QByteArray json; bool withPictures; const char* reason; };
    const Case cases[] = {
        {"no package", QByteArray(), true, "no episode.json"},
        {"package not JSON", "{not json", true, "not a JSON object"},
        {"package missing fields", "{\"episode\":5}", true, "field 'titleWord': missing"},
    };
    for (const Case& c : cases) {
        MovieBundleWriter w;
        // A null array means no package entry at all, so the first case reads a bundle without
        // entries, while the others store a package that fails at parsing or at its fields.
        if (!c.json.isNull())
            w.add(EpisodeMovie::packageEntry(), c.json);
        QString error;
        EXPECT_FALSE(EpisodeMovie::fromBytes(w.toBytes(), &error)) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.what << ": " << error.toStdString();
    }
}
