#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace zorvik {

// Collects named entries and writes them in the movie file layout described in MovieBundle.h.
class MovieBundleWriter {
public:
    // Adds or replaces an entry. Throws std::invalid_argument for a name the reader would refuse.
    void add(const QString& name, const QByteArray& data);

    QByteArray toBytes() const;

private:
    std::map<QString, QByteArray> entries_;   // sorted by name: the output never depends on call order
};

} // namespace zorvik
