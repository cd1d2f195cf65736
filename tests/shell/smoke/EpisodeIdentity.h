// The identity of the test program that carries a broken movie container.
#pragma once

namespace episode_identity {
inline constexpr int kEpisode = 0;
inline constexpr const char kTitle[] = "Зорвик 0 - Проба";
inline constexpr int kIntroSpaces = 1;
}
