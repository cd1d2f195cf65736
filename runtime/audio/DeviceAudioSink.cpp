#include "audio/DeviceAudioSink.h"

#include "audio/Mixer.h"
#include "audio/MixerDevice.h"

#include <QAudioSink>

namespace rt {

DeviceAudioSink::DeviceAudioSink(QAudioDevice device, int bufferMs) : device_(std::move(device)), bufferMs_(bufferMs) {}

DeviceAudioSink::~DeviceAudioSink() { release(); }

void DeviceAudioSink::release()
{
    if (sink_) {
        sink_->disconnect(this);
        sink_->stop();  // the device stops reading before its source goes away
    }
    sink_.reset();
    source_.reset();
}

bool DeviceAudioSink::start(Mixer& mixer, std::function<void()> onFailure)
{
    if (device_.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(SoundData::SampleRate);
    format.setChannelCount(SoundData::Channels);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device_.isFormatSupported(format))
        format.setSampleFormat(QAudioFormat::Int16);
    if (!device_.isFormatSupported(format))
        return false;

    source_ = std::make_unique<MixerDevice>(mixer, format.sampleFormat());
    // Unbuffered: the device gets exactly what it asks for, mixed just in time.
    source_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink_ = std::make_unique<QAudioSink>(device_, format);
    sink_->setBufferSize(format.bytesForDuration(qint64(bufferMs_) * 1000));
    // Without a sound server the sink stops with an error, at once or later; either way the
    // owner is told and goes on without sound. Queued, so the owner never reacts from
    // inside the sink's own notification.
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this, onFailure](QAudio::State state) {
        if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError && onFailure)
            onFailure();
    }, Qt::QueuedConnection);
    sink_->start(source_.get());
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        release();
        return false;
    }
    return true;
}

}  // namespace rt
