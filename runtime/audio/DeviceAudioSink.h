#pragma once

#include "audio/AudioSink.h"

#include <QAudioDevice>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace rt {

// Plays the mix on an audio output. The output is opened, fed and closed on a thread of its
// own: the device pulls the mix there, so a movie thread held up by a level's set-up or a
// long frame never leaves it waiting (the mixer's lock is held only for a mix or a start or
// stop of a voice, never across the movie's work).
class DeviceAudioSink : public QObject, public AudioSink {
public:
    // The sound server's buffer asked for. The server keeps about half of it for the stream
    // (the rest goes to the output's own latency), fed in whole 20 ms periods from a 20 ms
    // timer: 140 ms asked keeps 40 to 80 ms buffered (measured), so a hit sounds at most
    // about 90 ms after its press, while the buffer still rides out a busy machine's stalls
    // as often as 180 ms did. Left to itself the sound server may pick close to two seconds.
    static constexpr int DefaultBufferMs = 140;

    // Opens an output on the audio thread and starts it pulling from the mixer; returns what
    // keeps it going (destroyed on that thread), or null when it cannot open. onFailure may be
    // called from the audio thread when the output fails later.
    using Opener = std::function<std::unique_ptr<QObject>(Mixer& mixer, std::function<void()> onFailure)>;

    // The device, through QAudioSink in pull mode.
    explicit DeviceAudioSink(QAudioDevice device, int bufferMs = DefaultBufferMs);
    // Any output (a test's stand-in for the device).
    explicit DeviceAudioSink(Opener opener);
    ~DeviceAudioSink() override;

    // onFailure runs on the thread that called start() (the movie's), from its event loop.
    bool start(Mixer& mixer, std::function<void()> onFailure) override;

    static Opener deviceOpener(QAudioDevice device, int bufferMs);

private:
    Opener opener_;
    QThread thread_;
    QObject* anchor_ = nullptr;  // lives on thread_; calls are queued to it
    std::unique_ptr<QObject> output_;  // made, used and destroyed on thread_
};

}  // namespace rt
