/*
 * Mixes a score into two buffers of equal length, one heard directly and one feeding the reverb,
 * then adds the reverb's output to the first and masters that in place. Both carry the style's
 * play mode, which decides whether sound past the end wraps or is cut. The reverb must wait until
 * every note and drum hit is in the send, and levelling comes last so that it measures the
 * finished mix.
 */
#include "TuneRenderer.h"

#include "DrumKit.h"
#include "Instrument.h"
#include "Mastering.h"
#include "Reverb.h"

#include <algorithm>
#include <cmath>

namespace zorvik::soundgen {

SampleBuffer TuneRenderer::render(const MusicStyle& style, const Score& score, int sampleRate)
{
    // Rounded, not truncated, so a product just under a whole number loses no frame: 47.7 s at
    // 44100 Hz gives 2103570.
    const auto frames = std::size_t(std::llround(score.lengthSeconds * sampleRate));
    SampleBuffer dry(frames, sampleRate, style.mode);
    SampleBuffer send(frames, sampleRate, style.mode);

    const Instrument lead(style.lead), counter(style.counter), chords(style.chordTimbre), bass(style.bassTimbre);
    for (const NoteEvent& n : score.notes) {
        switch (n.part) {
        case Part::Lead:
            lead.play(dry, &send, style.reverb, n.time, n.length, n.midi, 0.36 * n.velocity);
            break;
        case Part::Counter:
            counter.play(dry, &send, style.reverb * 1.3, n.time, n.length, n.midi, 0.20 * n.velocity);
            break;
        case Part::Chords:
            chords.play(dry, &send, style.reverb * 1.2, n.time, n.length, n.midi, 0.11 * n.velocity);
            break;
        case Part::Bass:
            bass.play(dry, nullptr, 0.0, n.time, n.length, n.midi, 0.27 * n.velocity);
            break;
        }
    }

    const DrumKit kit;
    // Goes up by one per hit, so repeated drums get different seeds yet each run repeats them;
    // inserting a hit shifts the seeds of all later ones.
    std::uint64_t hitSeed = style.seed * 7919u + 17u;
    for (const DrumEvent& d : score.drums) {
        double level = 0.3;
        switch (d.drum) {
        case Drum::Kick: level = 0.5; break;
        case Drum::Snare: case Drum::Clap: level = 0.32; break;
        case Drum::ClosedHat: level = 0.36; break;
        case Drum::OpenHat: level = 0.18; break;
        case Drum::Shaker: level = 0.4; break;
        case Drum::Crash: level = 0.12; break;
        case Drum::LowTom: case Drum::HighTom: level = 0.3; break;
        case Drum::WoodBlock: level = 0.16; break;
        }
        const double sendLevel = d.drum == Drum::Kick ? 0.05 : 0.2;
        kit.hit(dry, &send, sendLevel, d.time, d.drum, level * d.velocity, ++hitSeed);
    }

    const SampleBuffer wet = Reverb(0.75, 0.4).process(send);
    auto& out = dry.samples();
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += 0.9f * wet.samples()[i];
    // A loop skips this, as a fade would leave a dip at its seam.
    if (style.mode == PlayMode::OneShot) {
        // The closing chord and cymbal still ring at the end: let them fade over half a second.
        const std::size_t fade = std::min(out.size(), std::size_t(0.5 * sampleRate));
        // Runs backwards from the last sample, which becomes zero; halfway through the fade the
        // gain is 0.25.
        for (std::size_t i = 0; i < fade; ++i) {
            const double r = double(i) / double(fade);
            out[out.size() - 1 - i] *= float(r * r);
        }
    }
    Mastering::music(dry);
    return dry;
}

} // namespace zorvik::soundgen
