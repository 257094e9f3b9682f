#pragma once

#include <string>
#include <vector>

namespace ringside::sounds {

/// One symbol of a pattern with the holds that follow it. Times count bars.
struct Step {
    std::string symbol;
    double start = 0;
    double length = 0;
};

/// Bars of notes or of chord names.
struct Pattern {
    std::vector<Step> steps;
    int bars = 0;

    /// Appends bars separated by "|". The symbols of a bar share its time evenly.
    void Append(const std::vector<std::string>& words);
    /// The last symbol that starts at or before the given time; the pattern repeats.
    const std::string& SymbolAt(double time) const;
};

/// A chord as its root (0 is C) and the semitones of its notes above that root.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

/// "F#4" and the like.
int ParsePitch(const std::string& text);
/// "Bbmaj7" and the like.
Chord ParseChord(const std::string& text);

/// The pitches that a symbol stands for. Those taken from the chords start in the octave above `lowest`.
std::vector<int> Pitches(const Step& step, const Pattern& chords, int lowest);

}  // namespace ringside::sounds
