#pragma once

#include "EpisodePackage.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace zorvik {

// The one definition of the episode package's shape. Everything that reads a package goes
// through here; anything wrong or missing throws PackageError naming the file and the field.
//
// episode.json holds the identity, the catalogue values, the art and music seeds, the bonus
// codes and "scenes": three entries, each either the file name of a scene (relative to the
// episode.json) or the scene itself inline (as in a packed movie).
class EpisodeSchema {
public:
    static constexpr int kNumbersPerScene = 20;

    // How scenes named by file are treated: read (a package source), left out (the painter runs
    // before the scene placer has written them), or refused (a packed movie reads no files).
    enum class Scenes { Load, Skip, InlineOnly };

    // Reads content/epN/episode.json and the scene files it names.
    static EpisodePackage loadFile(const QString& path, Scenes scenes = Scenes::Load);

    // Validates an already parsed package. `file` names it in errors; scene file names are
    // resolved against `baseDir`.
    static EpisodePackage fromJson(const QJsonObject& root, const QString& file, const QString& baseDir,
                                   Scenes scenes = Scenes::Load);

    // Reads a single scene file (the scene placer and the painter use this).
    static Scene loadSceneFile(const QString& path, int level, QSize pictureSize);
    static Scene sceneFromJson(const QJsonObject& scene, const QString& file, const QString& field,
                               int level, QSize pictureSize);
    static QJsonObject sceneToJson(const Scene& scene);

    // The package with every scene file replaced by the scene itself, compact and stable:
    // what goes into the movie.
    static QByteArray inlinedJson(const QString& path);

    // The texts of the game-over page that can carry an episode's third code.
    static const QStringList& gameOverTexts();
};

} // namespace zorvik
