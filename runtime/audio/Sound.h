#pragma once

#include "audio/SoundChannel.h"
#include "audio/SoundData.h"

#include <QString>

#include <memory>

namespace rt {

class SoundMixer;

// A library sound. Instances are cheap: every instance of one library sound shares the
// samples decoded when the library was loaded.
class Sound {
public:
    Sound(QString name, std::shared_ptr<const SoundData> data, SoundMixer& mixer);

    // Plays from startMs; loops is how many times it is played in all (0 and 1: once).
    // 2147483647 loops is endless in effect. Any number of channels may overlap.
    SoundChannel play(double startMs = 0, int loops = 0) const;

    const QString& name() const { return name_; }
    double lengthMs() const { return data_ ? data_->lengthMs() : 0; }

private:
    QString name_;
    std::shared_ptr<const SoundData> data_;
    SoundMixer* mixer_;
};

}  // namespace rt
