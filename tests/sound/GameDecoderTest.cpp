// The game's own decoder reads the generated files as the mixer will play them.

#include "BuiltSounds.h"
#include "SoundFile.h"
#include "audio/SoundDecoder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

using zorvik::soundgen::SoundFile;

TEST(GameDecoder, PlaysTheGeneratedLoopAtTheMixersRate)
{
    const std::string path = builtSound(5, "bgsnd.ogg");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QString error;
    const auto sound = rt::SoundDecoder::decode(file.readAll(), &error);
    ASSERT_TRUE(sound) << error.toStdString();

    // The file is mono at the mixer's own rate: nothing is resampled, so the loop joins its
    // start sample for sample as the file does, and both sides carry the file's samples as
    // they are.
    const auto source = SoundFile::read(path);
    ASSERT_EQ(source.sampleRate, rt::SoundData::SampleRate);
    ASSERT_EQ(sound->frames(), std::int64_t(source.samples.size()));
    std::size_t changed = 0;
    for (std::size_t i = 0; i < source.samples.size(); ++i)
        changed += sound->samples[2 * i] != source.samples[i] || sound->samples[2 * i + 1] != source.samples[i];
    EXPECT_EQ(changed, 0u);
}
