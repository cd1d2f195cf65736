// The game's own decoder reads the generated files as the mixer will play them.

#include "BuiltSounds.h"
#include "SoundFile.h"
#include "audio/SoundDecoder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

    // The file is mono at half the mixer's rate: it is raised to the mixer's rate through a
    // band-limited filter, so the length is exactly twice the file's, both sides carry the same
    // signal, and every second mixer frame is the file's sample but for what the filter takes
    // away above the file's own band: a small part of the music's power.
    const auto source = SoundFile::read(path);
    ASSERT_EQ(source.sampleRate * 2, rt::SoundData::SampleRate);
    ASSERT_EQ(sound->frames(), 2 * std::int64_t(source.samples.size()));
    double signal = 0, difference = 0;
    std::size_t sidesApart = 0;
    for (std::size_t i = 0; i < source.samples.size(); ++i) {
        const float left = sound->samples[4 * i], right = sound->samples[4 * i + 1];
        sidesApart += left != right;
        signal += double(source.samples[i]) * source.samples[i];
        difference += double(left - source.samples[i]) * (left - source.samples[i]);
    }
    EXPECT_EQ(sidesApart, 0u);
    ASSERT_GT(signal, 0);
    const double differenceDb = 10 * std::log10(difference / signal);
    std::printf("decoded against the file: %.1f dB\n", differenceDb);
    EXPECT_LT(differenceDb, -30.0);
}
