#include "TuneCatalogue.h"

#include "EpisodeMusic.h"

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
    static const std::vector<int> all = [] {
        std::vector<int> episodes;
        for (const EpisodeMusic& m : EpisodeMusic::all())
            episodes.push_back(m.episode);
        return episodes;
    }();
    return all;
}

MusicStyle TuneCatalogue::mood(const std::string& theme, std::uint64_t seed, double seconds)
{
    MusicStyle s;
    if (theme == "frost") { // ice and snow: slow E minor, bells over a wide pad
        s = {"frost", seed, seconds, PlayMode::Loop, 64, Scale::Minor, 92, 0.0, Groove::HalfTime,
             ChordStyle::Pad, BassStyle::Syncopated, Timbre::Bell, Timbre::Flute, Timbre::Pad,
             Timbre::SubBass, 0.35, minorProgressions};
    } else if (theme == "jungle") { // the jungle: A dorian, pan flute and marimba answering over a clave
        s = {"jungle", seed, seconds, PlayMode::Loop, 57, Scale::Dorian, 116, 0.0, Groove::Latin,
             ChordStyle::OffbeatStabs, BassStyle::Syncopated, Timbre::Flute, Timbre::Marimba,
             Timbre::ElectricPiano, Timbre::SubBass, 0.2, dorianProgressions};
    } else if (theme == "meadow") { // a sunny meadow: bright D major, marimba over plucked arpeggios
        s = {"meadow", seed, seconds, PlayMode::Loop, 62, Scale::Major, 112, 0.0, Groove::Pop,
             ChordStyle::Arpeggio, BassStyle::Bounce, Timbre::Marimba, Timbre::Flute, Timbre::Pluck,
             Timbre::SubBass, 0.22, majorProgressions};
    } else if (theme == "nightCity") { // a city at night: unhurried C minor, electric piano comping under a soft square lead
        s = {"night city", seed, seconds, PlayMode::Loop, 60, Scale::Minor, 92, 0.12, Groove::HalfTime,
             ChordStyle::Comp, BassStyle::Syncopated, Timbre::SquareLead, Timbre::Bell, Timbre::ElectricPiano,
             Timbre::SubBass, 0.3, minorProgressions};
    } else if (theme == "desert") { // the desert: B harmonic minor, a reed-like flute over plucked strings and toms
        s = {"desert", seed, seconds, PlayMode::Loop, 59, Scale::HarmonicMinor, 100, 0.0, Groove::HalfTime,
             ChordStyle::Arpeggio, BassStyle::Bounce, Timbre::Flute, Timbre::Pluck, Timbre::Pad,
             Timbre::SubBass, 0.3, harmonicMinorProgressions};
    } else if (theme == "reef") { // a coral reef: relaxed G major, electric piano arpeggios and bells
        s = {"reef", seed, seconds, PlayMode::Loop, 67, Scale::Major, 90, 0.0, Groove::Pop,
             ChordStyle::Arpeggio, BassStyle::Syncopated, Timbre::Bell, Timbre::Flute,
             Timbre::ElectricPiano, Timbre::SubBass, 0.3, majorProgressions};
    } else if (theme == "autumn") { // an autumn village: F major with a swing, reed organ and walking bass
        s = {"autumn", seed, seconds, PlayMode::Loop, 65, Scale::Major, 104, 1.0 / 3.0, Groove::Shuffle,
             ChordStyle::Comp, BassStyle::Walking, Timbre::Organ, Timbre::Marimba, Timbre::ElectricPiano,
             Timbre::Pluck, 0.18, majorProgressions};
    } else {
        throw std::invalid_argument("no music theme \"" + theme + "\"");
    }
    return s;
}

MusicStyle TuneCatalogue::background(int episode)
{
    for (const EpisodeMusic& m : EpisodeMusic::all())
        if (m.episode == episode)
            return mood(m.theme, m.seed, m.seconds);
    throw std::invalid_argument("no episode " + std::to_string(episode) + " in the series");
}

MusicStyle TuneCatalogue::loader()
{
    // Played once while the movie loads: cheerful C major, ending on the tonic.
    return {"loader", 0x10AD, 47.7, PlayMode::OneShot, 60, Scale::Major, 120, 0.0, Groove::Pop,
            ChordStyle::Comp, BassStyle::Bounce, Timbre::Marimba, Timbre::Bell, Timbre::ElectricPiano,
            Timbre::SubBass, 0.22, majorProgressions};
}

} // namespace zorvik::soundgen
