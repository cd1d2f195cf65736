#pragma once

#include <QAudioFormat>
#include <QIODevice>

#include <vector>

namespace rt {

class Mixer;

// The endless stream the audio device pulls from: each read mixes the next frames and
// converts them to the device's sample format. Read on the device's thread.
class MixerDevice : public QIODevice {
public:
    MixerDevice(Mixer& mixer, QAudioFormat::SampleFormat format);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Mixer& mixer_;
    QAudioFormat::SampleFormat format_;
    std::vector<float> scratch_;
};

}  // namespace rt
