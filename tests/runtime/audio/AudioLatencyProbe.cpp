// audio_latency_probe: plays through the sound server as the game does, for measuring press
// to sound and gaps from outside. Run it against a private server (record-sound):
//
//   record-sound out.wav sh -c 'audio_latency_probe 20 [BUFFER_MS] & \
//       while sleep 0.2; do pactl list sink-inputs | grep Latency; done'
//
// The device sink (its buffer asked as the game asks, or BUFFER_MS) plays a steady 441 Hz
// tone on the left; every 250 ms the main thread starts a short burst on the right, as a press
// starts a hit. A press sounds as late as the server's buffer for the stream plus the sink's
// own latency (pactl's "Buffer Latency" and "Sink Latency"); any gap shows as silence in the
// recorded tone.

#include "audio/DeviceAudioSink.h"
#include "audio/Mixer.h"

#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using rt::SoundData;

std::shared_ptr<const SoundData> tone()
{
    // A second of 441 Hz, which loops without a seam.
    auto data = std::make_shared<SoundData>();
    for (int i = 0; i < SoundData::SampleRate; ++i) {
        data->samples.push_back(float(0.3 * std::sin(2 * M_PI * 441.0 * i / SoundData::SampleRate)));
        data->samples.push_back(0.0f);
    }
    return data;
}

std::shared_ptr<const SoundData> burst()
{
    auto data = std::make_shared<SoundData>();
    for (int i = 0; i < SoundData::SampleRate / 50; ++i) {
        data->samples.push_back(0.0f);
        data->samples.push_back(float(0.5 * std::sin(2 * M_PI * 2000.0 * i / SoundData::SampleRate)));
    }
    return data;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    const int bufferMs = argc > 2 ? std::atoi(argv[2]) : rt::DeviceAudioSink::DefaultBufferMs;

    rt::Mixer mixer;
    rt::DeviceAudioSink sink(QMediaDevices::defaultAudioOutput(), bufferMs);
    if (!sink.start(mixer, [] { std::fputs("audio_latency_probe: the output failed\n", stderr); })) {
        std::fputs("audio_latency_probe: no output\n", stderr);
        return 2;
    }
    mixer.start(tone(), 0, 1'000'000);

    const auto click = burst();
    QTimer presses;
    // The first second lets the stream settle.
    QTimer::singleShot(1000, [&] { presses.start(250); });
    QObject::connect(&presses, &QTimer::timeout, [&] { mixer.start(click, 0, 1); });
    QTimer::singleShot(int(seconds * 1000), &app, &QCoreApplication::quit);
    app.exec();
    return 0;
}
