#pragma once

#include "audio/NullAudioSink.h"
#include "audio/SoundEvent.h"

#include <QString>
#include <cstdint>
#include <map>

namespace reliability {

// A silent output that keeps only which channels play now, by sound: a long session
// would otherwise pile up the record of every sound ever started.
class ChannelCountSink : public rt::NullAudioSink {
public:
    void record(const rt::SoundEvent& event) override
    {
        if (event.kind == rt::SoundEvent::Kind::Started)
            live_[event.channel] = event.sound;
        else
            live_.erase(event.channel);
    }

    int playing(const QString& sound) const
    {
        int count = 0;
        for (const auto& [channel, name] : live_)
            count += name == sound ? 1 : 0;
        return count;
    }
    int playing() const { return int(live_.size()); }

private:
    std::map<std::uint64_t, QString> live_;
};

}  // namespace reliability
