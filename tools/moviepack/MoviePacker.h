#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace zorvik {

// Validates an episode package and bundles it with its pictures and named files (sounds)
// into the movie file (layout in MovieBundle.h, entries in EpisodeMovie.h).
class MoviePacker {
public:
    struct Input {
        QString package;     // content/epN/episode.json
        QString pictures;    // folder with level1.jpg … level3.jpg, start.jpg, about.jpg
        std::vector<std::pair<QString, QString>> files;   // entry name, file path
    };

    // Throws PackageError naming the file and field that is wrong.
    static QByteArray pack(const Input& input);
};

} // namespace zorvik
