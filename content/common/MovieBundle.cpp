/*
 * Parses a movie file held in memory and hands out entries by name. A cursor walks the header and
 * records, each length being checked before the bytes are read; a second pass then compares the
 * offsets with the running end of the data. The first failure ends parsing with a message and no
 * bundle. A finished bundle keeps the whole file and cuts entries out of it on request.
 */
#include "MovieBundle.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <cstring>

namespace zorvik {

namespace {

// Reads little-endian integers from a byte range without ever reading past its end.
class Cursor {
public:
    explicit Cursor(const QByteArray& bytes) : data_(bytes.constData()), size_(bytes.size()) {}

    // Compares with what is left instead of adding to pos_, so a large count cannot overflow.
    bool has(qint64 count) const { return count >= 0 && size_ - pos_ >= count; }
    qint64 pos() const { return pos_; }

    // Does no range check, and neither does take(): call has() first for the bytes wanted. The
    // lowest byte comes first, so 01 02 reads as 513.
    quint64 read(int width)
    {
        quint64 value = 0;
        for (int i = 0; i < width; ++i)
            value |= quint64(quint8(data_[pos_ + i])) << (8 * i);
        pos_ += width;
        return value;
    }

    QByteArray take(qint64 count)
    {
        QByteArray out(data_ + pos_, count);
        pos_ += count;
        return out;
    }

private:
    const char* data_;
    qint64 size_;
    qint64 pos_ = 0;
};

std::optional<MovieBundle> fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<MovieBundle> MovieBundle::fromBytes(const QByteArray& bytes, QString* error)
{
    Cursor in(bytes);
    // The 16 bytes cover magic, version and count, so the reads up to the loop need no further
    // check.
    if (!in.has(16) || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        return fail(error, QStringLiteral("not a movie file (bad signature)"));
    in.take(8);
    const quint64 version = in.read(4);
    if (version != kVersion)
        return fail(error, QStringLiteral("unsupported movie format version %1").arg(version));
    const quint64 count = in.read(4);
    if (count > kMaxEntries)
        return fail(error, QStringLiteral("too many entries (%1)").arg(count));

    MovieBundle bundle;
    QSet<QString> seen;
    for (quint64 i = 0; i < count; ++i) {
        if (!in.has(2))
            return fail(error, QStringLiteral("entry %1: record runs past the end").arg(i));
        const int nameLength = int(in.read(2));
        if (nameLength < 1 || nameLength > kMaxNameLength)
            return fail(error, QStringLiteral("entry %1: bad name length %2").arg(i).arg(nameLength));
        // Covers the name and both 8-byte numbers after it, which are then read unchecked.
        if (!in.has(nameLength + 16))
            return fail(error, QStringLiteral("entry %1: record runs past the end").arg(i));
        const QByteArray rawName = in.take(nameLength);
        // Stateless makes a sequence cut off at the end of the name an error instead of holding it
        // back for a later call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(rawName);
        if (utf8.hasError() || rawName.contains('\0'))
            return fail(error, QStringLiteral("entry %1: name is not valid UTF-8").arg(i));
        if (seen.contains(name))
            return fail(error, QStringLiteral("entry '%1' appears twice").arg(name));
        seen.insert(name);
        const quint64 offset = in.read(8);
        const quint64 length = in.read(8);
        // Testing offset first keeps the subtraction from wrapping; offset + length could
        // overflow. Past this check both values fit in qint64.
        if (offset > quint64(bytes.size()) || length > quint64(bytes.size()) - offset)
            return fail(error, QStringLiteral("entry '%1': data runs past the end of the file").arg(name));
        bundle.entries_.push_back({name, qint64(offset), qint64(length)});
    }

    // The data follows the records back to back: this rules out overlaps and hidden bytes.
    qint64 expected = in.pos();
    // One entry named "a" has a record of 2 + 1 + 16 bytes after the 16-byte header, so its data
    // must start at 35. An empty entry shares its offset with the next.
    for (const Entry& e : bundle.entries_) {
        if (e.offset != expected)
            return fail(error, QStringLiteral("entry '%1': data is not where the records say it follows").arg(e.name));
        expected += e.length;
    }
    if (expected != bytes.size())
        return fail(error, QStringLiteral("%1 unexpected bytes after the last entry").arg(bytes.size() - expected));

    bundle.bytes_ = bytes;
    return bundle;
}

std::optional<MovieBundle> MovieBundle::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: cannot open: %2").arg(path, file.errorString()));
    return fromBytes(file.readAll(), error);
}

QStringList MovieBundle::names() const
{
    QStringList out;
    for (const Entry& e : entries_)
        out << e.name;
    return out;
}

bool MovieBundle::contains(const QString& name) const
{
    return find(name) != nullptr;
}

QByteArray MovieBundle::entry(const QString& name) const
{
    const Entry* e = find(name);
    // An entry of zero length also comes back empty; contains() tells it from a missing one.
    return e ? bytes_.mid(e->offset, e->length) : QByteArray();
}

const MovieBundle::Entry* MovieBundle::find(const QString& name) const
{
    for (const Entry& e : entries_)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace zorvik
