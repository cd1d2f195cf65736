#pragma once

#include "MusicStyle.h"
#include "Score.h"

namespace zorvik::soundgen {

// Writes a tune in a style: a chord progression per section, a melody built from a short
// motif that follows the chords, an answering counter-line, bass, chords and drums with
// fills into each new section. A long loop (six sections or more) has three tunes, A B A C,
// every return varied, and an arrangement that breathes from sparse passages to the full
// band with its tune doubled. A looping tune is written round a circle: its last bar leads
// into its first. A one-shot tune ends on a held tonic chord.
class Composer {
public:
    static Score compose(const MusicStyle& style);
};

} // namespace zorvik::soundgen
