// The sounds the build generated for each episode: the very files its movies carry.
#pragma once

#include <string>

inline std::string builtSound(int episode, const std::string& name)
{
    return std::string(ZORVIK_BUILT_SOUNDS) + "/ep" + std::to_string(episode) + "/sounds/" + name;
}
