#pragma once

#include "DrumKit.h"

#include <vector>

namespace zorvik::soundgen {

enum class Part { Lead, Counter, Chords, Bass };

struct NoteEvent {
    Part part;
    double time;   // seconds from the start of the tune
    double length; // seconds held before release
    int midi;
    double velocity;
};

struct DrumEvent {
    Drum drum;
    double time;
    double velocity;
};

// The notes of one tune, and the bar grid they were written on.
struct Score {
    double lengthSeconds = 0.0;
    int bars = 0;
    double barSeconds = 0.0;
    std::vector<NoteEvent> notes;
    std::vector<DrumEvent> drums;
};

} // namespace zorvik::soundgen
