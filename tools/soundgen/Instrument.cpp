/*
 * Builds pitched notes by summing sine partials. The constructor turns a timbre into a table of
 * partials, an envelope and optional vibrato, detuning and drive; playing a note only reads these,
 * keeping its running phases and levels in locals, so one instrument can sound overlapping notes.
 * Each sample sums the partials, applies gain and envelope, saturates if asked, and is added to
 * the dry and send buffers.
 */
#include "Instrument.h"

#include "SineTable.h"

#include <cmath>

namespace zorvik::soundgen {

namespace {

// Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

} // namespace

Instrument::Instrument(Timbre timbre)
{
    // Partials read ratio, amplitude, decay; envelopes read attack, decay, sustain, release.
    // Struck and plucked timbres hold sustain at 1.0 and fade by their partials' decays, while
    // partials with decay 0 leave the fading to the envelope.
    switch (timbre) {
    case Timbre::Marimba:
        partials_ = {{1.0, 1.0, 3.0}, {3.93, 0.35, 14.0}, {9.2, 0.12, 30.0}, {2.0, 0.08, 6.0}};
        envelope_ = {0.002, 0.05, 1.0, 0.12};
        break;
    case Timbre::Bell:
        partials_ = {{1.0, 1.0, 1.6}, {2.0, 0.45, 2.4}, {2.76, 0.35, 3.2}, {5.4, 0.18, 6.0}, {8.93, 0.08, 9.0}};
        envelope_ = {0.002, 0.05, 1.0, 0.4};
        break;
    case Timbre::Pluck:
        for (int k = 1; k <= 14; ++k)
            partials_.push_back({double(k), 1.0 / std::pow(k, 1.1), 2.5 + 0.9 * k * k});
        envelope_ = {0.002, 0.05, 1.0, 0.08};
        break;
    case Timbre::ElectricPiano:
        partials_ = {{1.0, 1.0, 1.2}, {2.0, 0.3, 3.0}, {3.0, 0.12, 6.0}, {7.0, 0.06, 18.0}, {0.5, 0.04, 2.0}};
        envelope_ = {0.003, 0.1, 1.0, 0.15};
        break;
    case Timbre::Flute:
        partials_ = {{1.0, 1.0, 0.0}, {2.0, 0.22, 0.0}, {3.0, 0.08, 0.0}, {4.0, 0.03, 0.0}};
        envelope_ = {0.04, 0.1, 0.85, 0.09};
        vibratoDepth_ = 0.12;
        vibratoRate_ = 5.2;
        break;
    case Timbre::SquareLead:
        for (int k = 1; k <= 15; k += 2)
            partials_.push_back({double(k), 1.0 / std::pow(k, 1.35), 0.4 * k});
        envelope_ = {0.01, 0.15, 0.6, 0.07};
        vibratoDepth_ = 0.1;
        vibratoRate_ = 5.5;
        vibratoDelay_ = 0.2;
        break;
    case Timbre::Organ:
        partials_ = {{1.0, 1.0, 0.0}, {2.0, 0.55, 0.0}, {3.0, 0.35, 0.0}, {4.0, 0.2, 0.0}, {5.0, 0.12, 0.0}, {6.0, 0.07, 0.0}};
        envelope_ = {0.02, 0.1, 0.8, 0.06};
        vibratoDepth_ = 0.06;
        vibratoRate_ = 6.5;
        vibratoDelay_ = 0.0;
        detuneCents_ = 7.0;
        break;
    case Timbre::Pad:
        for (int k = 1; k <= 10; ++k)
            partials_.push_back({double(k), 1.0 / std::pow(k, 1.3), 0.0});
        envelope_ = {0.25, 0.4, 0.75, 0.5};
        detuneCents_ = 9.0;
        break;
    case Timbre::SawBass:
        for (int k = 1; k <= 12; ++k)
            partials_.push_back({double(k), 1.0 / k, 1.0 + 1.6 * k});
        envelope_ = {0.004, 0.15, 0.7, 0.05};
        drive_ = 0.6;
        break;
    case Timbre::SubBass:
        partials_ = {{1.0, 1.0, 0.6}, {2.0, 0.25, 2.0}, {3.0, 0.08, 4.0}};
        envelope_ = {0.006, 0.2, 0.8, 0.06};
        drive_ = 0.4;
        break;
    }
}

void Instrument::play(SampleBuffer& dry, SampleBuffer* send, double sendLevel, double start, double length,
                      double midi, double velocity) const
{
    const int sr = dry.sampleRate();
    const double nyquistGuard = 0.45 * sr;
    const double f0 = midiToHz(midi);
    const long long first = std::llround(start * sr);
    const long long frames = std::llround(envelope_.total(length) * sr);
    const int voices = detuneCents_ != 0.0 ? 2 : 1;

    struct Running {
        double ratio, amplitude, decayPerSample, level;
        double phase[2];
    };
    std::vector<Running> running;
    for (const Partial& p : partials_) {
        // At 48 kHz the guard is 21600 Hz, so a marimba note at 3520 Hz keeps its 3.93 partial
        // (13834 Hz) and drops its 9.2 one (32384 Hz). The margin below half the rate leaves room
        // for vibrato.
        if (f0 * p.ratio * std::pow(2.0, detuneCents_ / 1200.0) >= nyquistGuard)
            continue;
        running.push_back({p.ratio, p.amplitude, std::exp(-p.decay / sr), 1.0, {0.0, 0.31}});
    }
    if (running.empty())
        return;
    double norm = 0.0;
    for (const Running& r : running)
        norm += r.amplitude;
    // The floor of 1.0 stops sparse timbres from being boosted. A full organ sums to 2.29, so its
    // two voices each get velocity / 1.374 / 2.
    const double gain = velocity / std::max(1.0, norm * 0.6) / voices;
    // The voices sit half the detuning either side of the pitch: 7 cents gives ±3.5, beating about
    // 1.8 times a second at 440 Hz.
    const double detune[2] = {std::pow(2.0, -detuneCents_ / 2400.0), std::pow(2.0, detuneCents_ / 2400.0)};

    for (long long i = 0; i < frames; ++i) {
        const double t = double(i) / sr;
        const double env = envelope_.at(t, length);
        double freq = f0;
        if (vibratoDepth_ > 0.0 && t > vibratoDelay_) {
            const double ramp = std::min(1.0, (t - vibratoDelay_) / 0.3);
            freq *= std::pow(2.0, ramp * vibratoDepth_ / 12.0 * SineTable::at(vibratoRate_ * t));
        }
        double sum = 0.0;
        for (Running& r : running) {
            for (int v = 0; v < voices; ++v) {
                sum += r.amplitude * r.level * SineTable::at(r.phase[v]);
                r.phase[v] += freq * r.ratio * (voices == 2 ? detune[v] : 1.0) / sr;
                // One subtraction is enough, because the guard above keeps every step well under a
                // whole cycle.
                if (r.phase[v] >= 1.0)
                    r.phase[v] -= 1.0;
            }
            r.level *= r.decayPerSample;
        }
        double value = sum * gain * env;
        // Drive lifts quiet samples and bounds loud ones: at 0.6 small values grow about 1.47
        // times and none exceeds about 0.53.
        if (drive_ > 0.0)
            value = std::tanh(value * (1.0 + 3.0 * drive_)) / (1.0 + 1.5 * drive_);
        dry.add(first + i, float(value));
        if (send)
            send->add(first + i, float(value * sendLevel));
    }
}

} // namespace zorvik::soundgen
