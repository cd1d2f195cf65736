#pragma once

#include <QString>

#include <array>

// Where the tests find the package sources and what the build made of them.
namespace content_paths {
inline constexpr std::array<int, 7> kEpisodes{2, 4, 5, 6, 7, 8, 9};
inline QString package(int episode) { return QStringLiteral(ZORVIK_SOURCE_DIR "/content/ep%1/episode.json").arg(episode); }
inline QString pictures(int episode) { return QStringLiteral(ZORVIK_CONTENT_BUILD_DIR "/ep%1/pictures").arg(episode); }
inline QString movie(int episode) { return QStringLiteral(ZORVIK_CONTENT_BUILD_DIR "/ep%1/episode%1.movie").arg(episode); }
inline QString moviepack() { return QStringLiteral(MOVIEPACK_PATH); }
}
