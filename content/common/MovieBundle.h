#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zorvik {

// The movie file: a bundle of named entries (the episode data, its pictures and sounds).
//
// Layout, all integers little-endian:
//
//   offset 0   8 bytes  magic "ZVMOVIE\0"
//          8   u32      format version, 1
//         12   u32      number of entries n (at most kMaxEntries)
//         16   n entry records, each:
//                 u16  name length in bytes (1 … kMaxNameLength)
//                 ...  name, UTF-8, no NUL; names are unique; '/' separates folders
//                 u64  data offset from the start of the file
//                 u64  data length in bytes
//              then the data of every entry, in the order of the records, without gaps.
//
// The writer sorts entries by name and writes nothing else (no dates, no paths), so the same
// entries always give the same bytes. The reader accepts only what the writer produces:
// every entry's data lies after the records and inside the file, entries do not overlap,
// and nothing trails the last entry.
class MovieBundle {
public:
    static constexpr char kMagic[8] = {'Z', 'V', 'M', 'O', 'V', 'I', 'E', '\0'};
    static constexpr quint32 kVersion = 1;
    static constexpr quint32 kMaxEntries = 4096;
    static constexpr int kMaxNameLength = 255;

    struct Entry {
        QString name;
        qint64 offset = 0;
        qint64 length = 0;
    };

    // Parses a whole movie file; on bad input returns nothing and says why in *error.
    static std::optional<MovieBundle> fromBytes(const QByteArray& bytes, QString* error = nullptr);
    static std::optional<MovieBundle> fromFile(const QString& path, QString* error = nullptr);

    QStringList names() const;
    bool contains(const QString& name) const;
    // The entry's bytes; empty when there is no such entry.
    QByteArray entry(const QString& name) const;

private:
    const Entry* find(const QString& name) const;

    QByteArray bytes_;
    std::vector<Entry> entries_;
};

} // namespace zorvik
