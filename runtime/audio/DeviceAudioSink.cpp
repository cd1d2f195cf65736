#include "audio/DeviceAudioSink.h"

#include "audio/Mixer.h"
#include "audio/MixerDevice.h"

#include <QAudioSink>

namespace rt {

namespace {

// The device output: the sink pulls from the mix through the stream, both on the audio
// thread. The sink stops reading before its stream goes.
class DeviceOutput : public QObject {
public:
    DeviceOutput(Mixer& mixer, QAudioDevice device, QAudioFormat format, int bufferMs)
        : source_(mixer, format.sampleFormat()), sink_(device, format)
    {
        // Unbuffered: the device gets exactly what it asks for, mixed just in time.
        source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        sink_.setBufferSize(format.bytesForDuration(qint64(bufferMs) * 1000));
    }
    ~DeviceOutput() override
    {
        sink_.disconnect(this);
        sink_.stop();
    }
    bool start(std::function<void()> onFailure)
    {
        // Without a sound server the sink stops with an error, at once or later.
        connect(&sink_, &QAudioSink::stateChanged, this, [this, onFailure](QAudio::State state) {
            if (state == QAudio::StoppedState && sink_.error() != QAudio::NoError && onFailure)
                onFailure();
        });
        sink_.start(&source_);
        return sink_.error() == QAudio::NoError && sink_.state() != QAudio::StoppedState;
    }

private:
    MixerDevice source_;
    QAudioSink sink_;
};

}  // namespace

DeviceAudioSink::Opener DeviceAudioSink::deviceOpener(QAudioDevice device, int bufferMs)
{
    return [device, bufferMs](Mixer& mixer, std::function<void()> onFailure) -> std::unique_ptr<QObject> {
        if (device.isNull())
            return nullptr;
        QAudioFormat format;
        format.setSampleRate(SoundData::SampleRate);
        format.setChannelCount(SoundData::Channels);
        format.setSampleFormat(QAudioFormat::Float);
        if (!device.isFormatSupported(format))
            format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return nullptr;
        auto output = std::make_unique<DeviceOutput>(mixer, device, format, bufferMs);
        if (!output->start(std::move(onFailure)))
            return nullptr;
        return output;
    };
}

DeviceAudioSink::DeviceAudioSink(QAudioDevice device, int bufferMs)
    : DeviceAudioSink(deviceOpener(std::move(device), bufferMs))
{
}

DeviceAudioSink::DeviceAudioSink(Opener opener) : opener_(std::move(opener))
{
    thread_.setObjectName(QStringLiteral("audio"));
}

DeviceAudioSink::~DeviceAudioSink()
{
    if (!thread_.isRunning())
        return;
    // The output goes on its own thread, then the thread.
    QMetaObject::invokeMethod(anchor_, [this] {
        output_.reset();
        delete anchor_;
    }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

bool DeviceAudioSink::start(Mixer& mixer, std::function<void()> onFailure)
{
    if (thread_.isRunning())
        return false;
    anchor_ = new QObject;
    anchor_->moveToThread(&thread_);
    thread_.start(QThread::TimeCriticalPriority);
    // A failure reported on the audio thread reaches the owner on this thread, queued. The
    // output (the only caller) is gone before this sink is, and a call still queued then is
    // dropped with the sink.
    auto failed = [this, onFailure = std::move(onFailure)] {
        QMetaObject::invokeMethod(this, [onFailure] {
            if (onFailure)
                onFailure();
        }, Qt::QueuedConnection);
    };
    bool opened = false;
    QMetaObject::invokeMethod(anchor_, [&] {
        output_ = opener_(mixer, failed);
        opened = output_ != nullptr;
    }, Qt::BlockingQueuedConnection);
    return opened;
}

}  // namespace rt
