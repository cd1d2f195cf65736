// The game's own decoder reads the generated files as the mixer will play them.

#include "SoundFile.h"
#include "audio/SoundDecoder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

using zorvik::soundgen::SoundFile;

TEST(GameDecoder, PlaysTheGeneratedLoopSampleForSample)
{
    const std::string path = std::string(ZORVIK_SOUND_DIR) + "/ep5/bgsnd.ogg";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QString error;
    const auto sound = rt::SoundDecoder::decode(file.readAll(), &error);
    ASSERT_TRUE(sound) << error.toStdString();

    // The file is mono at half the mixer's rate: every second mixer frame is one of the
    // file's samples, on both sides, and the length is exactly twice the file's.
    const auto source = SoundFile::read(path);
    ASSERT_EQ(source.sampleRate * 2, rt::SoundData::SampleRate);
    ASSERT_EQ(sound->frames(), 2 * std::int64_t(source.samples.size()));
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < source.samples.size(); ++i) {
        const float left = sound->samples[4 * i], right = sound->samples[4 * i + 1];
        mismatches += left != source.samples[i] || right != source.samples[i];
    }
    EXPECT_EQ(mismatches, 0u);
}
