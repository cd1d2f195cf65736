#include "ChimeSound.h"

#include "Instrument.h"
#include "Mastering.h"
#include "Reverb.h"
#include "Rng.h"

#include <cmath>

namespace zorvik::soundgen {

SampleBuffer ChimeSound::render(std::uint64_t seed, double lengthSeconds, int sampleRate)
{
    const auto frames = std::size_t(std::llround(lengthSeconds * sampleRate));
    SampleBuffer dry(frames, sampleRate, PlayMode::OneShot);
    SampleBuffer send(frames, sampleRate, PlayMode::OneShot);
    Rng rng(seed);

    const Instrument bell(Timbre::Bell);
    const Instrument mallet(Timbre::Marimba);
    // A major triad climbing to its octave: C6, E6, G6, then C7 ringing.
    const int base = 84 + rng.range(0, 2) * 2;
    const int steps[4] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) {
        const double t = 0.005 + i * 0.055;
        const double ring = i == 3 ? 0.2 : 0.1;
        bell.play(dry, &send, 0.5, t, ring, base + steps[i], i == 3 ? 0.55 : 0.4);
        mallet.play(dry, &send, 0.3, t, 0.06, base + steps[i] - 12, 0.25);
    }
    // A few glints above, scattered by the seed.
    for (int i = 0; i < 5; ++i) {
        const double t = 0.16 + 0.035 * i + 0.015 * rng.uniform();
        bell.play(dry, &send, 0.6, t, 0.05, base + 24 + rng.pick(std::vector<int>{0, 4, 7, 12}), 0.09);
    }
    const SampleBuffer wet = Reverb(0.5, 0.5).process(send);
    for (std::size_t i = 0; i < frames; ++i)
        dry.samples()[i] += 0.3f * wet.samples()[i];
    // The chime rings briefly once its last note has struck, so a quick run of hits does not
    // pile up ringing chimes: each leaves room for the next.
    const std::size_t ringFrom = std::size_t(0.2 * sampleRate);
    for (std::size_t i = ringFrom; i < frames; ++i)
        dry.samples()[i] *= float(std::exp(-double(i - ringFrom) / (0.09 * sampleRate)));
    // The chime has died away well before the end; the last 0.15 s fade it to silence.
    const std::size_t fadeFrom = frames - std::size_t(0.15 * sampleRate);
    for (std::size_t i = fadeFrom; i < frames; ++i) {
        const double r = double(i - fadeFrom) / double(frames - fadeFrom);
        dry.samples()[i] *= float((1.0 - r) * (1.0 - r));
    }
    Mastering::hit(dry);
    return dry;
}

} // namespace zorvik::soundgen
