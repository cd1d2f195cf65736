#pragma once

#include "audio/AudioSink.h"

#include <QAudioDevice>
#include <QObject>

#include <memory>

class QAudioSink;

namespace rt {

class MixerDevice;

// Plays the mix on an audio output device through QAudioSink, which pulls from the mixer.
class DeviceAudioSink : public QObject, public AudioSink {
public:
    // A small buffer keeps the latency short; left to itself the sound server may pick
    // close to two seconds.
    static constexpr int DefaultBufferMs = 60;

    explicit DeviceAudioSink(QAudioDevice device, int bufferMs = DefaultBufferMs);
    ~DeviceAudioSink() override;

    bool start(Mixer& mixer, std::function<void()> onFailure) override;

private:
    void release();

    QAudioDevice device_;
    int bufferMs_;
    std::unique_ptr<MixerDevice> source_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace rt
