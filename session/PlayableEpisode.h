#pragma once

#include "EpisodeMovie.h"
#include "EpisodePackage.h"

#include <QByteArray>

#include <memory>

namespace rt {
class ClipDefinition;
class Library;
}  // namespace rt

namespace zorvik {

// An episode's movie made ready to play: its package, its symbols and its sounds decoded
// into the library. Building it lays out and outlines every text, so it is built once and
// shared by every session that plays it; a sound is only samples here and plays through
// the mixer of the player that plays it.
struct PlayableEpisode {
    EpisodePackage package;
    std::shared_ptr<rt::Library> library;
    std::shared_ptr<rt::ClipDefinition> root;
    double bytes = 0;  // the movie's size, what the preloader counts to

    // The movie file's bytes; throws std::runtime_error when they cannot be read.
    static std::shared_ptr<const PlayableEpisode> fromBytes(const QByteArray& movieBytes);
    // Needs a QGuiApplication (text is measured and outlined).
    static std::shared_ptr<const PlayableEpisode> fromMovie(const EpisodeMovie& movie, double bytes);
};

}  // namespace zorvik
