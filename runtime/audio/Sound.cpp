#include "audio/Sound.h"

#include "audio/SoundMixer.h"

namespace rt {

Sound::Sound(QString name, std::shared_ptr<const SoundData> data, SoundMixer& mixer)
    : name_(std::move(name)), data_(std::move(data)), mixer_(&mixer)
{
}

SoundChannel Sound::play(double startMs, int loops) const
{
    if (!data_)
        return {};  // a sound that could not be decoded plays nothing
    return mixer_->play(name_, data_, startMs, loops);
}

}  // namespace rt
