/*
 * Renders one percussion hit at a time, adding it sample by sample to the caller's buffers. The
 * drum sets a length and picks a recipe of sines, filtered noise or both under a decaying level; a
 * shared tail then fades it, scales it by velocity and adds it. Phases, filters and the noise
 * source are local to the call, so hits may overlap in any order without disturbing each other.
 */
#include "DrumKit.h"

#include "SineTable.h"

#include <cmath>

namespace zorvik::soundgen {

namespace {

// One-pole filters, enough to shape noise into hats and snares.
struct HighPass {
    // The previous input and output carry over between calls, so samples must be fed in order and
    // each sound needs its own filter.
    double a, prevIn = 0.0, out = 0.0;
    HighPass(double cutoff, int sr) : a(1.0 / (1.0 + 2.0 * M_PI * cutoff / sr)) {}
    double operator()(double x) { out = a * (out + x - prevIn); prevIn = x; return out; }
};
struct LowPass {
    double a, out = 0.0;
    LowPass(double cutoff, int sr) : a(1.0 - std::exp(-2.0 * M_PI * cutoff / sr)) {}
    double operator()(double x) { out += a * (x - out); return out; }
};

// Starts at 0, so a hit's first sample is silent. An attack of 0 gives 1.0 at once, without
// dividing by it.
double attackRamp(double t, double attack) { return t < attack ? t / attack : 1.0; }

} // namespace

void DrumKit::hit(SampleBuffer& dry, SampleBuffer* send, double sendLevel, double time, Drum drum,
                  double velocity, std::uint64_t seed) const
{
    // Timing comes from the dry buffer's rate alone, so the send buffer must run at the same rate
    // for its copy to line up.
    const int sr = dry.sampleRate();
    Rng noise(seed);
    const long long first = std::llround(time * sr);

    double length = 0.3;
    switch (drum) {
    case Drum::Kick: length = 0.45; break;
    case Drum::Snare: length = 0.3; break;
    case Drum::Clap: length = 0.35; break;
    case Drum::ClosedHat: length = 0.09; break;
    case Drum::OpenHat: length = 0.5; break;
    case Drum::Shaker: length = 0.12; break;
    case Drum::Crash: length = 2.2; break;
    case Drum::LowTom: case Drum::HighTom: length = 0.4; break;
    case Drum::WoodBlock: length = 0.12; break;
    }
    const long long frames = std::llround(length * sr);

    HighPass hatHp1(6500.0, sr), hatHp2(6500.0, sr);
    HighPass snareHp(1200.0, sr);
    LowPass snareLp(7000.0, sr);
    HighPass crashHp(3500.0, sr);
    HighPass clapHp(900.0, sr);
    LowPass clapLp(4000.0, sr);
    LowPass shakerLp(9000.0, sr);
    HighPass shakerHp(4000.0, sr);
    double phase = 0.0;
    double phase2 = 0.0;
    // The final tenth of each hit fades to zero, so no tail is ever cut off.
    const double fadeFrom = 0.9 * length;

    for (long long i = 0; i < frames; ++i) {
        const double t = double(i) / sr;
        const double n = noise.bipolar();
        double v = 0.0;
        switch (drum) {
        case Drum::Kick: {
            // The pitch falls from 168 Hz at the strike towards 48 Hz, passing about 92 Hz after
            // 31 ms. Summing f / sr keeps the phase, counted in cycles, continuous through the
            // sweep.
            const double f = 48.0 + 120.0 * std::exp(-t * 32.0);
            phase += f / sr;
            v = SineTable::at(phase) * std::exp(-t * 7.5) * attackRamp(t, 0.0015);
            v += snareLp(n) * std::exp(-t * 250.0) * 0.15 * attackRamp(t, 0.0008);
            v = std::tanh(v * 1.6);
            break;
        }
        case Drum::Snare: {
            phase += 190.0 / sr;
            phase2 += 330.0 / sr;
            const double tone = (SineTable::at(phase) + 0.5 * SineTable::at(phase2)) * std::exp(-t * 22.0);
            const double rattle = snareLp(snareHp(n)) * std::exp(-t * 15.0);
            v = (0.5 * tone + 0.9 * rattle) * attackRamp(t, 0.001);
            break;
        }
        case Drum::Clap: {
            // Three quick slaps, then the room.
            double e = 0.0;
            // Slaps and room are combined by the largest, not the sum, so overlaps don't pile up.
            // Just before 11 ms the first slap is down to about 0.21 and the room holds 0.44; then
            // the second slap jumps back to 1.
            for (double at : {0.0, 0.011, 0.023})
                if (t >= at)
                    e = std::max(e, std::exp(-(t - at) * 140.0));
            e = std::max(e, 0.5 * std::exp(-t * 11.0));
            v = clapLp(clapHp(n)) * e * 1.4 * attackRamp(t, 0.001);
            break;
        }
        case Drum::ClosedHat:
            v = hatHp2(hatHp1(n)) * std::exp(-t * 55.0) * attackRamp(t, 0.0008);
            break;
        case Drum::OpenHat:
            v = hatHp2(hatHp1(n)) * std::exp(-t * 8.0) * attackRamp(t, 0.001);
            break;
        case Drum::Shaker:
            // A bell curve in time gives a swell instead of a strike: about 0.24 at the start,
            // full at 30 ms and 0.37 at 55 ms.
            v = shakerLp(shakerHp(n)) * std::exp(-std::pow((t - 0.03) / 0.025, 2.0)) * 0.8;
            break;
        case Drum::Crash:
            v = crashHp(n) * std::exp(-t * 2.0) * 0.7 * attackRamp(t, 0.002);
            break;
        case Drum::LowTom:
        case Drum::HighTom: {
            const double base = drum == Drum::LowTom ? 105.0 : 165.0;
            phase += base * (1.0 + 0.5 * std::exp(-t * 20.0)) / sr;
            v = SineTable::at(phase) * std::exp(-t * 9.0) * attackRamp(t, 0.0015);
            break;
        }
        case Drum::WoodBlock:
            phase += 1750.0 / sr;
            phase2 += 880.0 / sr;
            v = (SineTable::at(phase) + 0.6 * SineTable::at(phase2)) * std::exp(-t * 55.0) * attackRamp(t, 0.0008);
            break;
        }
        if (t > fadeFrom)
            v *= 1.0 - (t - fadeFrom) / (length - fadeFrom);
        v *= velocity;
        dry.add(first + i, float(v));
        if (send)
            send->add(first + i, float(v * sendLevel));
    }
}

} // namespace zorvik::soundgen
