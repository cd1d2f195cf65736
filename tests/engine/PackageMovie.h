#pragma once

#include "PlayableEpisode.h"

#include <memory>

namespace game::testing {

// An episode's real movie, built from its package source in content/epN: every symbol
// and page as the program has them. The pictures are plain grey stand-ins of the right
// size (painting them is a build step of its own) and the two sounds are short tones.
struct PackageMovie {
    // Built once per episode and shared by every rig that plays it.
    static std::shared_ptr<const zorvik::PlayableEpisode> build(int episode);
    // Lets go of the movies built so far (before the GUI application goes).
    static void release();
};

}  // namespace game::testing
