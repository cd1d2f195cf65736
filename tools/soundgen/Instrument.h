#pragma once

#include "Envelope.h"
#include "SampleBuffer.h"

#include <vector>

namespace zorvik::soundgen {

enum class Timbre {
    Marimba,    // wooden bar: bright strike, quick decay
    Bell,       // glassy, inharmonic, long ring
    Pluck,      // plucked string
    ElectricPiano,
    Flute,      // soft, breathy, with vibrato
    SquareLead, // hollow chip-tune lead, softened
    Organ,      // accordion-like reed
    Pad,        // two detuned saws, slow swell
    SawBass,
    SubBass,    // round sine bass with a little grit
};

// One pitched instrument, drawn as a sum of partials (each with its own decay) under an
// envelope. Partials above the Nyquist limit are left out, so nothing aliases.
class Instrument {
public:
    explicit Instrument(Timbre timbre);

    // Adds one note to `dry` and, scaled by `sendLevel`, to `send` (the reverb bus).
    void play(SampleBuffer& dry, SampleBuffer* send, double sendLevel, double start, double length,
              double midi, double velocity) const;

private:
    struct Partial {
        double ratio;
        double amplitude;
        double decay; // per second; 0 holds for the envelope
    };
    std::vector<Partial> partials_;
    Envelope envelope_;
    double vibratoDepth_ = 0.0; // semitones
    double vibratoRate_ = 5.0;  // Hz
    double vibratoDelay_ = 0.25;
    double detuneCents_ = 0.0;  // a second, detuned voice when non-zero
    double drive_ = 0.0;        // soft saturation amount
};

} // namespace zorvik::soundgen
