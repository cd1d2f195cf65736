#pragma once

#include <algorithm>
#include <cmath>

namespace zorvik::soundgen {

// Attack, decay to a sustain level, release after the note's length. Every edge is a
// ramp of at least a couple of milliseconds, so no note starts or stops with a click.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.08;

    double at(double t, double length) const
    {
        if (t < 0.0)
            return 0.0;
        double level;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1.0 + (sustain - 1.0) * ((t - attack) / decay);
        else
            level = sustain;
        if (t >= length) {
            const double held = at(length - 1e-9, length + 1.0);
            const double r = (t - length) / release;
            return r >= 1.0 ? 0.0 : held * (1.0 - r) * (1.0 - r);
        }
        return level;
    }
    double total(double length) const { return length + release; }
};

} // namespace zorvik::soundgen
