#pragma once

#include "Instrument.h"
#include "SampleBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::soundgen {

enum class Scale { Major, Minor, Dorian, Mixolydian, HarmonicMinor };
enum class Groove { Pop, FourOnTheFloor, HalfTime, Shuffle, Latin };
enum class ChordStyle { Pad, Arpeggio, OffbeatStabs, Comp };
enum class BassStyle { Eighths, Bounce, Walking, Syncopated };

// Everything that gives a tune its mood. The composer turns it and its seed into notes.
struct MusicStyle {
    std::string name;
    std::uint64_t seed = 1;
    double lengthSeconds = 30.0; // the tune is exactly this long; the tempo bends to fit whole bars
    PlayMode mode = PlayMode::Loop;
    int rootMidi = 62;           // tonic, in the octave below the melody
    Scale scale = Scale::Major;
    double tempoBpm = 110.0;     // wished-for tempo before fitting
    double swing = 0.0;          // 0 straight; 1/3 delays the off-beat eighths to a triplet feel
    Groove groove = Groove::Pop;
    ChordStyle chords = ChordStyle::Pad;
    BassStyle bass = BassStyle::Bounce;
    Timbre lead = Timbre::Marimba;
    Timbre counter = Timbre::Flute; // answers the lead in the B sections
    Timbre chordTimbre = Timbre::Pad;
    Timbre bassTimbre = Timbre::SubBass;
    double reverb = 0.25;           // send level of the melodic parts
    std::vector<std::vector<int>> progressions; // chord degrees (0 = tonic), four per phrase
};

} // namespace zorvik::soundgen
