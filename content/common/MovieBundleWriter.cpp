/*
 * Collects named entries and serialises them as header, records and data. Names and the entry
 * count are checked on adding, so toBytes() has no failure path of its own for them.
 */
#include "MovieBundleWriter.h"

#include "MovieBundle.h"

#include <stdexcept>

namespace zorvik {

namespace {

void put(QByteArray& out, quint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

void MovieBundleWriter::add(const QString& name, const QByteArray& data)
{
    const QByteArray raw = name.toUtf8();
    if (raw.isEmpty() || raw.size() > MovieBundle::kMaxNameLength || raw.contains('\0'))
        throw std::invalid_argument("movie entry name must be 1 to 255 bytes of UTF-8 without NUL: '"
                                    + name.toStdString() + "'");
    // Replacing an existing name adds no entry, so it is still allowed when the bundle is full.
    if (!entries_.contains(name) && entries_.size() >= MovieBundle::kMaxEntries)
        throw std::invalid_argument("too many movie entries");
    entries_[name] = data;
}

QByteArray MovieBundleWriter::toBytes() const
{
    QByteArray out(MovieBundle::kMagic, sizeof MovieBundle::kMagic);
    put(out, MovieBundle::kVersion, 4);
    put(out, entries_.size(), 4);

    // Offsets precede the data, so the size of all records is summed first. One entry "a" of 5
    // bytes starts at 16 + 19 = 35 and the file ends at 40.
    qint64 offset = out.size();
    for (const auto& [name, data] : entries_)
        offset += 2 + name.toUtf8().size() + 16;
    for (const auto& [name, data] : entries_) {
        const QByteArray raw = name.toUtf8();
        put(out, quint64(raw.size()), 2);
        out.append(raw);
        put(out, quint64(offset), 8);
        put(out, quint64(data.size()), 8);
        offset += data.size();
    }
    // Must visit entries in the same order as the records, or the offsets point at the wrong data.
    for (const auto& [name, data] : entries_)
        out.append(data);
    return out;
}

} // namespace zorvik
