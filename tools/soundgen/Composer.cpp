#include "Composer.h"

#include "Rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zorvik::soundgen {

namespace {

// Semitones above the tonic for the seven steps of each scale. The tables are static because Key
// keeps a pointer to the one returned.
const std::vector<int>& intervals(Scale scale)
{
    static const std::vector<int> major{0, 2, 4, 5, 7, 9, 11};
    static const std::vector<int> minor{0, 2, 3, 5, 7, 8, 10};
    static const std::vector<int> dorian{0, 2, 3, 5, 7, 9, 10};
    static const std::vector<int> mixolydian{0, 2, 4, 5, 7, 9, 10};
    static const std::vector<int> harmonicMinor{0, 2, 3, 5, 7, 8, 11};
    switch (scale) {
    case Scale::Major: return major;
    case Scale::Minor: return minor;
    case Scale::Dorian: return dorian;
    case Scale::Mixolydian: return mixolydian;
    case Scale::HarmonicMinor: return harmonicMinor;
    }
    return major;
}

// Rounds down where C++ division would round towards zero; b must be positive. floorDiv(-1, 7) is
// -1, so step -1 falls in the octave below the tonic.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Scale steps to pitches: step 0 is the tonic at rootMidi, 7 the octave above.
struct Key {
    int root;
    const std::vector<int>* steps;
    int pitch(int step) const
    {
        // The octave is rounded down, so the index stays within 0 to 6 for negative steps too. In
        // major, step 9 is octave 1, index 2: root + 12 + 4. Step -1 is octave -1, index 6: root -
        // 12 + 11.
        const int octave = floorDiv(step, 7);
        return root + 12 * octave + (*steps)[std::size_t(step - 7 * octave)];
    }
};

// One note of a two-bar melodic idea, on the eighth-note grid. A note on a strong beat
// takes a chord tone (0 root, 1 third, 2 fifth); the others step from the note before.
struct MotifNote {
    // Counted from the start of the idea: 0 to 7 is the first bar, 8 to 15 the second.
    int eighth;
    int length;
    int role; // 0…2 chord tone, 3 step up, 4 step down
};
using Motif = std::vector<MotifNote>;

enum class Density { Sparse, Busy };

// How fully a section is played. A long loop breathes: sparse passages, lighter ones, the
// full band and lifted passages with the tune doubled an octave up.
enum class Energy { Breakdown, Light, Full, Lifted };

// The arrangement of a loop's sections in turn: never the same two in a row, the full band
// round the loop's seam.
constexpr Energy kEnergyCurve[] = {Energy::Full,      Energy::Light, Energy::Lifted, Energy::Full,
                                   Energy::Breakdown, Energy::Light, Energy::Lifted, Energy::Full,
                                   Energy::Light,     Energy::Full,  Energy::Breakdown, Energy::Lifted};

// Lays out the rhythm beat by beat first, with role 0 as a placeholder, then gives each note its
// role in a second pass.
Motif makeMotif(Rng& rng, Density density)
{
    Motif motif;
    // One draw r is split into bands. For Busy, below 0.08 is a rest, below 0.53 two eighths,
    // below 0.65 a single off-beat eighth, and the rest a dotted figure or a plain quarter. Beat 0
    // takes neither the rest nor the off-beat, so a motif always has a note at eighth 0.
    const double pEighths = density == Density::Busy ? 0.45 : 0.25;
    const double pRest = density == Density::Busy ? 0.08 : 0.18;
    for (int beat = 0; beat < 8; ++beat) {
        const int e = beat * 2;
        // Four eighths from eighth 12 fill the idea exactly to its end, hence the break.
        if (beat == 6 && rng.chance(0.65)) { // a held note closes the idea
            motif.push_back({e, 4, 0});
            break;
        }
        const double r = rng.uniform();
        if (beat != 0 && r < pRest)
            continue;
        if (r < pRest + pEighths) {
            motif.push_back({e, 1, 0});
            motif.push_back({e + 1, 1, 0});
        } else if (beat != 0 && r < pRest + pEighths + 0.12) {
            motif.push_back({e + 1, 1, 0}); // syncopated: off the beat
        } else if (beat % 2 == 0 && beat < 6 && rng.chance(0.3)) {
            motif.push_back({e, 3, 0}); // dotted quarter, then an eighth
            motif.push_back({e + 3, 1, 0});
            // The dotted figure covers two beats, so the second is skipped. It starts only on
            // beats 0, 2 and 4 and so never crosses the bar line.
            ++beat;
        } else {
            motif.push_back({e, 2, 0});
        }
    }
    for (MotifNote& n : motif) {
        // Multiples of four eighths are the first and third beats of a bar. They favour the root
        // (40%), then the third (35%), then the fifth (25%).
        if (n.eighth % 4 == 0) {
            const double r = rng.uniform();
            n.role = r < 0.4 ? 0 : (r < 0.75 ? 1 : 2);
        } else {
            n.role = rng.chance(0.55) ? 3 : 4;
        }
    }
    return motif;
}

// The same rhythm with its second bar written anew: the answer to the first phrase.
Motif vary(const Motif& motif, Rng& rng)
{
    Motif out;
    for (const MotifNote& n : motif)
        if (n.eighth < 8)
            out.push_back(n);
    // A whole motif is drawn and its first bar discarded. No note of the kept first bar sounds
    // past eighth 8, so the halves join without overlap.
    Motif fresh = makeMotif(rng, Density::Busy);
    for (const MotifNote& n : fresh)
        if (n.eighth >= 8)
            out.push_back(n);
    return out;
}

class Writer {
public:
    Writer(const MusicStyle& style, Score& score)
        : style_(style), score_(score), rng_(style.seed), key_{style.rootMidi, &intervals(style.scale)}
    {
        eighth_ = score.barSeconds / 8.0;
    }

    double timeAt(int bar, double eighth) const
    {
        double t = bar * score_.barSeconds + eighth * eighth_;
        // Position within the beat, in eighths. The off-beat eighth is delayed by the full swing
        // and the sixteenths beside it by half, so the order of events holds. With 0.25 s eighths
        // and a swing of 0.2, eighth 3 moves from 0.75 s to 0.80 s.
        const double within = std::fmod(eighth, 2.0);
        if (std::abs(within - 1.0) < 1e-9)
            t += style_.swing * eighth_;
        else if (within > 0.0)
            t += style_.swing * eighth_ * 0.5;
        return t;
    }

    void note(Part part, int bar, double eighth, double lengthEighths, int midi, double velocity, Rng& human)
    {
        switch (energy_) {
        case Energy::Breakdown:
            // The bass holds one note a bar; the rest play softly.
            if (part == Part::Bass) {
                if (eighth != 0)
                    return;
                lengthEighths = 7.5;
                velocity *= 0.6;
            }
            velocity *= part == Part::Chords ? 0.6 : 0.56;
            break;
        case Energy::Light: velocity *= part == Part::Chords ? 0.74 : 0.7; break;
        case Energy::Full: break;
        case Energy::Lifted: velocity *= 1.05; break;
        }
        double t = timeAt(bar, eighth) + human.bipolar() * 0.004;
        if (style_.mode == PlayMode::OneShot)
            t = std::max(0.0, t);
        score_.notes.push_back({part, t, lengthEighths * eighth_, midi,
                                std::clamp(velocity * (1.0 + 0.08 * human.bipolar()), 0.05, 1.0)});
    }

    void drum(Drum d, int bar, int sixteenth, double velocity, Rng& human)
    {
        const bool timeKeeper = d == Drum::ClosedHat || d == Drum::Shaker || d == Drum::WoodBlock;
        if (energy_ == Energy::Breakdown) {
            // Only a soft pulse goes on.
            if (!timeKeeper || sixteenth % 4 != 2)
                return;
            velocity *= 0.5;
        } else if (energy_ == Energy::Light) {
            if (!timeKeeper && d != Drum::Kick)
                return;
            if (d == Drum::Kick && sixteenth != 0)
                return;
            velocity *= 0.65;
        }
        double t = timeAt(bar, sixteenth / 2.0) + human.bipolar() * 0.003;
        if (style_.mode == PlayMode::OneShot)
            t = std::max(0.0, t);
        score_.drums.push_back({d, t, std::clamp(velocity * (1.0 + 0.1 * human.bipolar()), 0.05, 1.0)});
    }

    // The melody of one two-bar phrase over the chords of its two bars. It moves between the
    // third above the tonic and the sixth an octave higher (raised for the B sections), above
    // the chords; `doubled` adds a soft octave above on the counter instrument.
    void melody(Part part, const Motif& motif, int bar, int chord0, int chord1, int registerShift,
                bool closeOnRoot, double velocity, Rng& human, bool doubled = false)
    {
        const int lo = 2 + registerShift, hi = 13 + registerShift;
        for (std::size_t i = 0; i < motif.size(); ++i) {
            const MotifNote& n = motif[i];
            const int chord = n.eighth < 8 ? chord0 : chord1;
            int step;
            int role = n.role;
            const bool last = i + 1 == motif.size();
            if (last && closeOnRoot)
                role = 0;
            if (role <= 2) {
                const int base = chord + 2 * role;
                step = base;
                int best = 1000;
                for (int k = -3; k <= 3; ++k) {
                    const int candidate = base + 7 * k;
                    if (candidate < lo || candidate > hi)
                        continue;
                    const int distance = std::abs(candidate - melodyStep_);
                    if (distance < best) {
                        best = distance;
                        step = candidate;
                    }
                }
            } else {
                step = melodyStep_ + (role == 3 ? 1 : -1);
                if (step > hi || step < lo)
                    step = melodyStep_ + (role == 3 ? -1 : 1);
            }
            melodyStep_ = step;
            const double accent = n.eighth % 4 == 0 ? 1.0 : 0.82;
            note(part, bar, n.eighth, n.length * 0.92, key_.pitch(step), velocity * accent, human);
            if (doubled)
                note(Part::Counter, bar, n.eighth, n.length * 0.92, key_.pitch(step) + 12, velocity * accent * 0.45, human);
        }
    }

    std::vector<int> voicing(int degree) const
    {
        std::vector<int> tones;
        for (int i = 0; i < 3; ++i) {
            int p = key_.pitch(degree + 2 * i);
            // Folds each tone into rootMidi - 7 to rootMidi + 5, so chords change by inversion
            // rather than by leaps. The window is wider than an octave, so the two loops cannot
            // undo each other. With rootMidi 60 in major, degree 4 gives 67, 71, 74 and ends as
            // 55, 59, 62.
            while (p < style_.rootMidi - 7)
                p += 12;
            while (p >= style_.rootMidi + 6)
                p -= 12;
            tones.push_back(p);
        }
        std::sort(tones.begin(), tones.end());
        return tones;
    }

    void chords(int bar, int degree, Rng& human)
    {
        const std::vector<int> tones = voicing(degree);
        switch (style_.chords) {
        case ChordStyle::Pad:
            for (int p : tones)
                note(Part::Chords, bar, 0, 7.8, p, 0.5, human);
            break;
        case ChordStyle::Arpeggio: {
            const int order[8] = {0, 1, 2, 3, 2, 1, 0, 1};
            const int arp[4] = {tones[0], tones[1], tones[2], tones[0] + 12};
            for (int e = 0; e < 8; ++e)
                note(Part::Chords, bar, e, 1.6, arp[order[e]], e % 2 == 0 ? 0.55 : 0.42, human);
            break;
        }
        case ChordStyle::OffbeatStabs:
            for (int e = 1; e < 8; e += 2)
                for (int p : tones)
                    note(Part::Chords, bar, e, 0.55, p, 0.45, human);
            break;
        case ChordStyle::Comp:
            for (int e : {2, 6})
                for (int p : tones)
                    note(Part::Chords, bar, e, 1.5, p, 0.5, human);
            if (rng_.chance(0.35))
                for (int p : tones)
                    note(Part::Chords, bar, 7, 0.8, p, 0.35, human);
            break;
        }
    }

    int bassPitch(int step) const
    {
        int p = key_.pitch(step) - 24;
        // The 33 to 50 window spans more than an octave, so every pitch class fits and neither
        // loop undoes the other.
        while (p < 33)
            p += 12;
        while (p > 50)
            p -= 12;
        return p;
    }

    void bass(int bar, int degree, int nextDegree, Rng& human)
    {
        const int root = bassPitch(degree);
        int fifth = bassPitch(degree + 4);
        // Folding can drop the fifth under the root. With rootMidi 60 in major, degree 5 has its
        // root at 45 and its fifth at 40, which is raised to 52.
        if (fifth < root)
            fifth += 12;
        // A scale neighbour of the next bar's root: the step below it when the degree rises,
        // otherwise the step above. Going from degree 0 to 4, the bar ends on step 3.
        const int approach = bassPitch(nextDegree + (nextDegree > degree ? -1 : 1));
        auto play = [&](double e, double len, int p, double v) { note(Part::Bass, bar, e, len, p, v, human); };
        switch (style_.bass) {
        case BassStyle::Eighths:
            for (int e = 0; e < 8; ++e)
                play(e, 0.8, e == 7 ? approach : root, e % 2 == 0 ? 0.9 : 0.65);
            break;
        case BassStyle::Bounce:
            play(0, 1.7, root, 1.0);
            play(3, 0.9, root, 0.7);
            play(4, 1.7, fifth, 0.85);
            play(6, 0.9, root + 12, 0.7);
            play(7, 0.9, approach, 0.75);
            break;
        case BassStyle::Walking:
            play(0, 1.8, root, 1.0);
            play(2, 1.8, fifth, 0.8);
            play(4, 1.8, root + 12, 0.85);
            play(6, 1.8, approach, 0.8);
            break;
        case BassStyle::Syncopated:
            play(0, 2.7, root, 1.0);
            play(3, 2.7, root, 0.8);
            play(6, 1.7, fifth, 0.8);
            break;
        }
    }

    // A bar is sixteen sixteenth steps, with the beats on 0, 4, 8 and 12.
    void drums(int bar, bool sectionStart, bool fill, Rng& human)
    {
        auto hit = [&](Drum d, int s, double v) { drum(d, bar, s, v, human); };
        // A cymbal marks each new section, but not the top of a loop: there the music
        // should roll on as if nothing had happened.
        if (sectionStart && !(bar == 0 && style_.mode == PlayMode::Loop))
            hit(Drum::Crash, 0, 0.7);
        // During a fill the drums hand over to the snare or the toms; hats and shakers go on.
        const int lastStep = fill ? 12 : 16;
        const int timeKeeping = 16;
        switch (style_.groove) {
        case Groove::Pop:
            for (int s : {0, 8})
                hit(Drum::Kick, s, 1.0);
            if (rng_.chance(0.5))
                hit(Drum::Kick, 10, 0.75);
            for (int s = 0; s < timeKeeping; s += 2)
                hit(Drum::ClosedHat, s, s % 4 == 0 ? 0.55 : 0.35);
            // On a fill lastStep is 12, which drops the backbeat on step 12, where the fill's own
            // strokes begin.
            for (int s : {4, 12})
                if (s < lastStep)
                    hit(Drum::Snare, s, 0.9);
            if (!fill && rng_.chance(0.3))
                hit(Drum::OpenHat, 14, 0.35);
            break;
        case Groove::FourOnTheFloor:
            for (int s : {0, 4, 8, 12})
                hit(Drum::Kick, s, 1.0);
            for (int s : {4, 12})
                if (s < lastStep)
                    hit(Drum::Clap, s, 0.8);
            for (int s = 0; s < timeKeeping; ++s)
                hit(s % 4 == 2 ? Drum::OpenHat : Drum::ClosedHat, s, s % 4 == 2 ? 0.3 : (s % 2 == 0 ? 0.28 : 0.18));
            break;
        case Groove::HalfTime:
            hit(Drum::Kick, 0, 1.0);
            if (rng_.chance(0.6))
                hit(Drum::Kick, 7, 0.7);
            hit(Drum::Kick, 10, 0.85);
            hit(Drum::Snare, 8, 0.9);
            for (int s = 0; s < timeKeeping; s += 2)
                hit(Drum::ClosedHat, s, s % 4 == 0 ? 0.5 : 0.35);
            for (int s = 1; s < timeKeeping; s += 2)
                hit(Drum::Shaker, s, 0.3);
            break;
        // The groove only chooses the hits; their uneven timing comes from the style's swing in
        // timeAt().
        case Groove::Shuffle:
            hit(Drum::Kick, 0, 1.0);
            hit(Drum::Kick, 8, 0.9);
            if (rng_.chance(0.4))
                hit(Drum::Kick, 6, 0.6);
            for (int s : {4, 12})
                if (s < lastStep)
                    hit(Drum::Snare, s, 0.8);
            for (int s = 0; s < timeKeeping; s += 2)
                hit(Drum::ClosedHat, s, s % 4 == 0 ? 0.45 : 0.3);
            if (rng_.chance(0.35))
                hit(Drum::WoodBlock, 14, 0.35);
            break;
        case Groove::Latin: {
            for (int s : {0, 6, 8, 14})
                if (s < lastStep)
                    hit(Drum::Kick, s, s % 8 == 0 ? 1.0 : 0.7);
            // A son clave over two bars: three strokes, then two.
            const std::vector<int> clave = bar % 2 == 0 ? std::vector<int>{0, 6, 12} : std::vector<int>{4, 8};
            // The side follows the bar's number in the whole piece. Sections start on even bars,
            // so each opens with the three-stroke side.
            for (int s : clave)
                if (s < lastStep)
                    hit(Drum::WoodBlock, s, 0.5);
            for (int s = 0; s < timeKeeping; ++s)
                hit(Drum::Shaker, s, s % 2 == 0 ? 0.45 : 0.3);
            for (int s = 2; s < timeKeeping; s += 4)
                hit(Drum::ClosedHat, s, 0.4);
            if (!fill && rng_.chance(0.5))
                hit(Drum::HighTom, 11, 0.45);
            if (lastStep > 12)
                hit(Drum::Clap, 12, 0.35);
            break;
        }
        }
        // Four strokes on the last beat, rising in velocity through 0.45, 0.6, 0.75 and 0.9 into
        // the next bar.
        if (fill) {
            const bool toms = style_.groove == Groove::Latin || style_.groove == Groove::HalfTime;
            for (int s = 12; s < 16; ++s) {
                const double v = 0.45 + 0.15 * (s - 12);
                hit(toms ? (s < 14 ? Drum::HighTom : Drum::LowTom) : Drum::Snare, s, v);
            }
        }
    }

    void write()
    {
        const int bars = score_.bars;
        const bool oneShot = style_.mode == PlayMode::OneShot;
        Rng pick = rng_.fork(1);
        const std::vector<int> progA = pick.pick(style_.progressions);
        std::vector<int> progB = pick.pick(style_.progressions);
        for (int tries = 0; tries < 8 && progB == progA; ++tries)
            progB = pick.pick(style_.progressions);
        if (progB == progA) // one progression only: the B section starts on its second chord
            std::rotate(progB.begin(), progB.begin() + 1, progB.end());
        // A third tune for the C sections of a long loop: another progression where the style
        // has one, else the A progression from its third chord.
        std::vector<int> progC = progA;
        std::rotate(progC.begin(), progC.begin() + 2, progC.end());
        for (const auto& p : style_.progressions)
            if (p != progA && p != progB)
                progC = p;

        Rng motifs = rng_.fork(2);
        const Motif motifA = makeMotif(motifs, Density::Busy);
        const Motif motifA2 = vary(motifA, motifs);
        const Motif motifB = makeMotif(motifs, Density::Sparse);
        const Motif answerB = makeMotif(motifs, Density::Busy);
        const Motif motifC = makeMotif(motifs, Density::Busy);
        const Motif answerC = makeMotif(motifs, Density::Sparse);
        Rng human = rng_.fork(3);
        Rng passes = rng_.fork(4);
        melodyStep_ = 7;

        // Sections of eight bars (the last may have four). A short tune plays A, B, A, B …; a
        // long loop A, B, A, C, with every return of a tune varied and arranged anew.
        std::vector<std::pair<int, int>> sections; // first bar, length
        for (int b = 0; b < bars; b += 8)
            sections.push_back({b, std::min(8, bars - b)});
        const bool longForm = !oneShot && sections.size() >= 6;

        const int finalBar = oneShot ? bars - 1 : -1;
        for (std::size_t s = 0; s < sections.size(); ++s) {
            const auto [first, length] = sections[s];
            const char tune = !longForm ? (s % 2 ? 'B' : 'A') : "ABAC"[s % 4];
            // The last section leads the full band back into the first.
            energy_ = !longForm || s + 1 == sections.size() ? Energy::Full : kEnergyCurve[s % std::size(kEnergyCurve)];
            const std::vector<int>& prog = tune == 'A' ? progA : tune == 'B' ? progB : progC;
            auto tuneAt = [&](std::size_t section) {
                const char t = !longForm ? (section % 2 ? 'B' : 'A') : "ABAC"[section % 4];
                return t == 'A' ? progA : t == 'B' ? progB : progC;
            };
            for (int i = 0; i < length; ++i) {
                const int bar = first + i;
                if (bar == finalBar)
                    break;
                const int degree = prog[std::size_t(i % 4)];
                int nextDegree = prog[std::size_t((i + 1) % 4)];
                if (i + 1 == length)
                    nextDegree = tuneAt((s + 1) % sections.size())[0];
                chords(bar, degree, human);
                bass(bar, degree, nextDegree, human);
                const bool fill = i + 1 == length || bar + 1 == finalBar;
                drums(bar, i == 0, fill, human);
            }
            // A return of a tune in a long loop is varied: its second bars written anew. In a
            // long loop the second half of a section answers its first in new words too.
            const bool returning = longForm && s >= 4;
            Rng varied = passes.fork(s);
            auto fresh = [&](const Motif& m, bool again) { return again ? vary(m, varied) : m; };
            const Motif& call = tune == 'A' ? motifA : tune == 'B' ? motifB : motifC;
            const Motif& answer = tune == 'A' ? motifA2 : tune == 'B' ? answerB : answerC;
            const Motif first0 = fresh(call, returning), first1 = fresh(answer, returning);
            const std::array<Motif, 4> phrases{first0, first1, fresh(first0, longForm), fresh(first1, longForm)};
            // In a light passage the counter instrument carries the tune.
            const Part carrier = energy_ == Energy::Light ? Part::Counter : Part::Lead;
            const Part other = carrier == Part::Lead ? Part::Counter : Part::Lead;
            const bool lifted = energy_ == Energy::Lifted || (!longForm && s >= 2 && tune == 'A');
            const int registerShift = tune == 'A' ? 0 : tune == 'B' ? 2 : 1;
            // The melody, two bars at a time.
            for (int i = 0; i + 1 < length; i += 2) {
                const int bar = first + i;
                if (bar + 1 >= finalBar && oneShot) {
                    if (bar < finalBar) // a lone bar before the end: a short call
                        melody(Part::Lead, motifA, bar, prog[std::size_t(i % 4)], prog[std::size_t(i % 4)], 0, true, 0.8, human);
                    continue;
                }
                const int c0 = prog[std::size_t(i % 4)], c1 = prog[std::size_t((i + 1) % 4)];
                const bool closing = i + 2 >= length;
                const int phrase = (i / 2) % 4;
                if (energy_ == Energy::Breakdown && phrase % 2 == 1)
                    continue; // a breakdown leaves every other phrase to the chords
                const Motif& motif = phrases[std::size_t(phrase)];
                if (tune == 'A')
                    melody(carrier, motif, bar, c0, c1, registerShift, closing, 0.85, human, lifted);
                else if (phrase % 2 == 0)
                    melody(carrier, motif, bar, c0, c1, registerShift, false, 0.85, human, lifted);
                else
                    melody(other, motif, bar, c0, c1, registerShift, closing, 0.7, human);
            }
        }
        energy_ = Energy::Full;
        if (oneShot) {
            // The last bar: the tonic chord rung out over a cymbal.
            for (int p : voicing(0))
                note(Part::Chords, finalBar, 0, 7.5, p, 0.55, human);
            note(Part::Bass, finalBar, 0, 6.0, bassPitch(0), 1.0, human);
            note(Part::Lead, finalBar, 0, 6.0, key_.pitch(7), 0.9, human);
            drum(Drum::Kick, finalBar, 0, 1.0, human);
            drum(Drum::Crash, finalBar, 0, 0.8, human);
        }
    }

private:
    const MusicStyle& style_;
    Score& score_;
    Rng rng_;
    Key key_;
    double eighth_ = 0.25;
    int melodyStep_ = 4;
    Energy energy_ = Energy::Full;
};

} // namespace

Score Composer::compose(const MusicStyle& style)
{
    Score score;
    score.lengthSeconds = style.lengthSeconds;
    // Whole bars, a multiple of four, at a tempo as near the wished one as the length allows.
    const double wishedBar = 4.0 * 60.0 / style.tempoBpm;
    // At 120 BPM a bar wishes to last 2 s; 60 s would hold 7.5 groups of four, rounded to 8, so 32
    // bars of 1.875 s, which is 128 BPM. Very short pieces still get eight bars, played faster.
    score.bars = std::max(8, int(std::lround(style.lengthSeconds / wishedBar / 4.0)) * 4);
    score.barSeconds = style.lengthSeconds / score.bars;
    // Both bar values must be in place by now, as the Writer reads them on construction.
    Writer(style, score).write();
    return score;
}

} // namespace zorvik::soundgen
