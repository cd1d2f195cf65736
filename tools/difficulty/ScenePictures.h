#pragma once

#include <QImage>

#include <memory>

namespace rt {
class Library;
}

namespace zorvik {

class EpisodeMovie;

// A level's scene made and drawn by the game's own code: the scene clip `bg`n from the
// episode's symbol library, on a stage of the picture's size, drawn by the runtime's renderer
// at twice that size, so that every picture pixel lands on one output pixel.
class ScenePictures {
public:
    explicit ScenePictures(const EpisodeMovie& movie);
    ~ScenePictures();

    // The picture alone (every number clip hidden) and the scene as a level starts, with its
    // twenty numbers drawn and nothing else (no page, lens or bar).
    QImage picture(int level) const;
    QImage numbers(int level) const;

private:
    QImage render(int level, bool withNumbers) const;

    const EpisodeMovie& movie_;
    std::shared_ptr<rt::Library> library_;
};

} // namespace zorvik
