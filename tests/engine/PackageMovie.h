#pragma once

#include <memory>

namespace rt {
class Library;
class SoundMixer;
}  // namespace rt

namespace game::testing {

// An episode's real movie, built from its package source in content/epN: every symbol
// and page as the program has them. The pictures are plain grey stand-ins of the right
// size (painting them is a build step of its own) and the two sounds are short tones
// played into the given mixer.
struct PackageMovie {
    static std::shared_ptr<rt::Library> build(int episode, rt::SoundMixer& mixer);
    // Lets go of the movies built so far (before the GUI application goes).
    static void release();
};

}  // namespace game::testing
