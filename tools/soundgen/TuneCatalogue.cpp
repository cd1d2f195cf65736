#include "TuneCatalogue.h"

#include <stdexcept>
#include <string>

namespace zorvik::soundgen {

namespace {

const std::vector<std::vector<int>> majorProgressions{
    {0, 4, 5, 3}, // I V vi IV
    {0, 5, 3, 4}, // I vi IV V
    {3, 4, 0, 5}, // IV V I vi
    {0, 3, 1, 4}, // I IV ii V
};
const std::vector<std::vector<int>> minorProgressions{
    {0, 5, 2, 6}, // i VI III VII
    {0, 3, 6, 2}, // i iv VII III
    {0, 6, 5, 6}, // i VII VI VII
    {5, 6, 0, 0}, // VI VII i i
};
const std::vector<std::vector<int>> dorianProgressions{
    {0, 3, 0, 3}, // i IV i IV
    {0, 6, 3, 0}, // i VII IV i
    {0, 1, 3, 6}, // i ii IV VII
};
const std::vector<std::vector<int>> harmonicMinorProgressions{
    {0, 3, 4, 0}, // i iv V i
    {0, 5, 3, 4}, // i VI iv V
    {0, 0, 5, 4}, // i i VI V
};

} // namespace

const std::vector<int>& TuneCatalogue::episodes()
{
    static const std::vector<int> all{2, 4, 5, 6, 7, 8, 9};
    return all;
}

MusicStyle TuneCatalogue::background(int episode)
{
    MusicStyle s;
    s.mode = PlayMode::Loop;
    switch (episode) {
    case 5: // a sunny meadow: bright D major, marimba over plucked arpeggios
        s = {"meadow", 0x5A11, 58.4, PlayMode::Loop, 62, Scale::Major, 112, 0.0, Groove::Pop,
             ChordStyle::Arpeggio, BassStyle::Bounce, Timbre::Marimba, Timbre::Flute, Timbre::Pluck,
             Timbre::SubBass, 0.22, majorProgressions};
        break;
    case 8: // ice and snow: slow E minor, bells over a wide pad
        s = {"glacier", 0x8F05, 43.0, PlayMode::Loop, 64, Scale::Minor, 92, 0.0, Groove::HalfTime,
             ChordStyle::Pad, BassStyle::Syncopated, Timbre::Bell, Timbre::Flute, Timbre::Pad,
             Timbre::SubBass, 0.35, minorProgressions};
        break;
    case 6: // the jungle: A dorian, pan flute and marimba answering over a clave
        s = {"jungle", 0x6A66, 35.6, PlayMode::Loop, 57, Scale::Dorian, 116, 0.0, Groove::Latin,
             ChordStyle::OffbeatStabs, BassStyle::Syncopated, Timbre::Flute, Timbre::Marimba,
             Timbre::ElectricPiano, Timbre::SubBass, 0.2, dorianProgressions};
        break;
    case 4: // an autumn village: F major with a swing, reed organ and walking bass
        s = {"village", 0x4A07, 35.6, PlayMode::Loop, 65, Scale::Major, 104, 1.0 / 3.0, Groove::Shuffle,
             ChordStyle::Comp, BassStyle::Walking, Timbre::Organ, Timbre::Marimba, Timbre::ElectricPiano,
             Timbre::Pluck, 0.18, majorProgressions};
        break;
    case 7: // a city at night: C minor on four to the floor, square lead and saw bass
        s = {"night city", 0x7C17, 29.3, PlayMode::Loop, 60, Scale::Minor, 124, 0.0, Groove::FourOnTheFloor,
             ChordStyle::Pad, BassStyle::Eighths, Timbre::SquareLead, Timbre::Bell, Timbre::Pad,
             Timbre::SawBass, 0.25, minorProgressions};
        break;
    case 2: // the desert: B harmonic minor, plucked strings over toms
        s = {"desert", 0x2D35, 35.2, PlayMode::Loop, 59, Scale::HarmonicMinor, 100, 0.0, Groove::HalfTime,
             ChordStyle::Pad, BassStyle::Bounce, Timbre::Pluck, Timbre::Flute, Timbre::Pad,
             Timbre::SubBass, 0.3, harmonicMinorProgressions};
        break;
    case 9: // a coral reef: relaxed G major, electric piano arpeggios and bells
        s = {"reef", 0x9C0A, 67.5, PlayMode::Loop, 67, Scale::Major, 90, 0.0, Groove::Pop,
             ChordStyle::Arpeggio, BassStyle::Syncopated, Timbre::Bell, Timbre::Flute,
             Timbre::ElectricPiano, Timbre::SubBass, 0.3, majorProgressions};
        break;
    default:
        throw std::invalid_argument("no episode " + std::to_string(episode) + " in the series");
    }
    return s;
}

MusicStyle TuneCatalogue::loader()
{
    // Played once while the movie loads: cheerful C major, ending on the tonic.
    return {"loader", 0x10AD, 47.7, PlayMode::OneShot, 60, Scale::Major, 120, 0.0, Groove::Pop,
            ChordStyle::Comp, BassStyle::Bounce, Timbre::Marimba, Timbre::Bell, Timbre::ElectricPiano,
            Timbre::SubBass, 0.22, majorProgressions};
}

} // namespace zorvik::soundgen
