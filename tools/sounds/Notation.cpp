/*
 * Turns written bars into timed steps, and steps into pitches. Pattern::Append divides each bar
 * evenly among its symbols and counts time in bars from the start of the pattern. Pitches then
 * translates a single step, looking up the chord of that moment in a second pattern. Symbols stay
 * text until then, so a misspelt chord is noticed when a step asks for it.
 */
#include "Notation.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace ringside::sounds {
namespace {

constexpr int kOctave = 12;
constexpr double kTimeTolerance = 1e-6;
/// A bar holds a number of symbols that divides this one; any other count is a slip of the pen.
constexpr size_t kFinestDivision = 96;

/// Reads a letter with its sharp or flat; gives the semitones above C and the rest of the text.
std::pair<int, std::string> SplitNoteName(const std::string& text) {
    // The blanks stand for the black keys, so a position is a number of semitones: E is at 4, F at
    // 5, B at 11.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t key = kKeyboard.find(text.front());
    if (key == std::string_view::npos) throw std::runtime_error(fmt::format("'{}' is not a note", text));
    // The text must not be empty. For a single letter, text[1] is the closing null character and
    // counts as no accidental. "Cb" gives -1, outside the octave.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    return {static_cast<int>(key) + accidental, text.substr(accidental == 0 ? 1 : 2)};
}

int PlaceAbove(int lowest, int pitch) {
    // The remainder of a negative number is negative in C++, hence the second round. For lowest 40
    // and pitch 0 it goes from -4 to 8 and gives 48, the first C from 40 upwards.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

int DegreeInterval(const std::string& degree, const Chord& chord) {
    if (degree == "1") return 0;
    if (degree == "3") return chord.intervals[1];
    if (degree == "5") return chord.intervals[2];
    // A chord of three notes has no seventh and gives its octave instead.
    if (degree == "7") return chord.intervals.size() > 3 ? chord.intervals[3] : kOctave;
    if (degree == "8") return kOctave;
    if (degree == "10") return kOctave + chord.intervals[1];
    throw std::runtime_error(fmt::format("'{}' is not a note of the chord", degree));
}

std::vector<std::vector<std::string>> SplitBars(const std::vector<std::string>& words) {
    std::vector<std::vector<std::string>> bars(1);
    for (const std::string& word : words) {
        if (word == "|") {
            bars.emplace_back();
        } else if (word.find_first_not_of("xo.-") == std::string::npos) {
            for (const char symbol : word) bars.back().emplace_back(1, symbol);
        } else {
            bars.back().push_back(word);
        }
    }
    return bars;
}

}  // namespace

void Pattern::Append(const std::vector<std::string>& words) {
    for (const auto& symbols : SplitBars(words)) {
        // A bar line at the start or end of the words leaves an empty bar, which is refused before
        // the division by its size.
        if (symbols.empty() || kFinestDivision % symbols.size() != 0) {
            throw std::runtime_error(fmt::format("bar {} has {} symbols", bars + 1, symbols.size()));
        }
        const double length = 1.0 / static_cast<double>(symbols.size());
        for (size_t i = 0; i < symbols.size(); ++i) {
            // The step before is lengthened, even across a bar line or from an earlier Append. At
            // the very start there is none, and the sign becomes a step of its own.
            if (symbols[i] == "-" && !steps.empty()) {
                steps.back().length += length;
            } else {
                steps.push_back({symbols[i], bars + static_cast<double>(i) * length, length});
            }
        }
        ++bars;
    }
}

const std::string& Pattern::SymbolAt(double time) const {
    // The pattern repeats: with 4 bars, time 5.25 is read at 1.25. The tolerance keeps a time that
    // rounding left just short of a step from finding the one before. The pattern must not be
    // empty.
    const double within = std::fmod(time + kTimeTolerance, bars);
    return std::prev(std::ranges::upper_bound(steps, within, {}, &Step::start))->symbol;
}

int ParsePitch(const std::string& text) {
    const auto [note, octave] = SplitNoteName(text);
    if (octave.size() != 1 || !std::isdigit(octave[0]))
        throw std::runtime_error(fmt::format("'{}' has no octave", text));
    // Octave 4 begins at 60, so "A4" is 5 * 12 + 9 = 69.
    return (octave[0] - '0' + 1) * kOctave + note;
}

Chord ParseChord(const std::string& text) {
    static const std::map<std::string, std::vector<int>> kKinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"sus", {0, 5, 7}},
        {"6", {0, 4, 7, 9}},   {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}}};
    const auto [root, kind] = SplitNoteName(text);
    if (!kKinds.contains(kind)) throw std::runtime_error(fmt::format("'{}' is not a chord", text));
    return {root, kKinds.at(kind)};
}

std::vector<int> Pitches(const Step& step, const Pattern& chords, int lowest) {
    const std::string& symbol = step.symbol;
    if (symbol == ".") return {};
    if (symbol == "x" || symbol == "o") return {lowest};
    if (std::isupper(symbol.front())) return {ParsePitch(symbol)};

    if (chords.bars == 0) throw std::runtime_error(fmt::format("'{}' needs a line of chords", symbol));
    // Leads into the chord that sounds when this step ends, from a semitone below its root. That
    // can be one below the lowest pitch: 35 for a C above 36.
    if (symbol == ">") return {PlaceAbove(lowest, ParseChord(chords.SymbolAt(step.start + step.length)).root) - 1};
    const Chord chord = ParseChord(chords.SymbolAt(step.start));
    if (symbol != "*") return {PlaceAbove(lowest, chord.root) + DegreeInterval(symbol, chord)};

    // Folding every chord into the same octave makes its voices move by small steps.
    std::vector<int> pitches;
    // The pitches need not rise: above 60 an F chord gives 65, 69 and 60.
    for (const int interval : chord.intervals) pitches.push_back(PlaceAbove(lowest, chord.root + interval));
    return pitches;
}

}  // namespace ringside::sounds
