/*
 * Turns the lines of a score file into scores whose notes all have an absolute start in bars. One
 * reader receives every line and works on the score begun last, its named sections and the
 * patterns of the current section. In music, pattern lines only fill a section, and notes appear
 * when a "play" line names it, so it must be filled before it is played. An effect is written out
 * again after each pattern line instead.
 */
#include "Score.h"

#include <algorithm>
#include <stdexcept>
#include "Notation.h"
#include "SourceFile.h"

namespace ringside::sounds {
namespace {

// Four beats of sixty seconds: a tempo of 120 makes a bar of 240 / 120 = 2 seconds.
constexpr double kSecondsPerBarAtOneBeatAMinute = 4 * 60;
const std::string kChords = "chords";

/// The patterns of a stretch of music, by instrument, with the chords among them.
using Section = std::map<std::string, Pattern>;

/// Builds the scores of one file from its lines.
class ScoreReader {
public:
    explicit ScoreReader(const Instruments& instruments) : m_instruments(instruments) {}

    void Read(Line& line) {
        // Verbs are compared before instrument names, so an instrument called "mix" or "play"
        // could not be given a pattern.
        const std::string& verb = line.Word(0);
        const std::vector<std::string> rest(line.Words().begin() + 1, line.Words().end());
        if (verb == "music" || verb == "effect") return BeginScore(line);
        if (m_scores.empty()) throw std::runtime_error("a score starts with 'music' or 'effect'");
        if (verb == "mix") return ReadMix(line);
        if (verb == "section") return BeginSection(line);
        if (verb == "play") {
            // The names are written out in order and may repeat, each time starting where the
            // score ends so far.
            for (const std::string& name : rest) WriteOut(SectionNamed(name));
            return;
        }
        if (verb != kChords) ExpectInstrument(verb);
        // Further lines for one instrument lengthen its own pattern. Appending to the section
        // directly would continue the pattern copied from the model instead of replacing it.
        m_own[verb].Append(rest);
        m_sections[m_sectionName][verb] = m_own[verb];
        // An effect has no sections: its lines all start together.
        if (!m_scores.back().loops) WriteOutEffect();
    }

    std::vector<Score> Scores() const { return m_scores; }

private:
    void BeginScore(Line& line) {
        Score score{.path = line.Word(1), .loops = line.Word(0) == "music"};
        double tempo = 0;
        line.Take("tempo", tempo);
        if (tempo > 0) score.barSeconds = kSecondsPerBarAtOneBeatAMinute / tempo;
        // Read after the tempo, so "bar" wins when a line gives both.
        line.Take("bar", score.barSeconds);
        line.Take("swing", score.swing);
        line.Take("level", score.level);
        line.Take("room", score.room);
        m_scores.push_back(score);
        m_sections.clear();
        m_sectionName.clear();
        m_own.clear();
    }

    void ReadMix(Line& line) {
        ExpectInstrument(line.Word(1));
        // Creates the part if it has no notes yet, so the mix may be set before the first pattern.
        Part& part = m_scores.back().parts[line.Word(1)];
        line.Take("level", part.level);
        line.Take("pan", part.pan);
        line.Take("reverb", part.reverb);
        line.Take("echo", part.echo);
        std::string lowest;
        line.Take("from", lowest);
        // Pitches are settled when notes are written out, so this does not move notes that are
        // already there. The other settings apply to the whole part.
        if (!lowest.empty()) part.lowest = ParsePitch(lowest);
    }

    void BeginSection(Line& line) {
        std::string model;
        line.Take("like", model);
        m_sectionName = line.Word(1);
        // The model is copied as it stands now; lines added to it later do not reach this section.
        m_sections[m_sectionName] = model.empty() ? Section() : SectionNamed(model);
        m_own.clear();
    }

    // Starts over each time, because a later line can bring chords or a longer pattern. Only notes
    // and length are reset, so the mix settings survive.
    void WriteOutEffect() {
        Score& score = m_scores.back();
        score.bars = 0;
        for (auto& [name, part] : score.parts) part.notes.clear();
        WriteOut(m_own);
    }

    /// Appends a section to the score. In music, shorter patterns repeat until the longest has ended.
    void WriteOut(const Section& section) {
        Score& score = m_scores.back();
        const Pattern chords = section.contains(kChords) ? section.at(kChords) : Pattern();
        int bars = 0;
        for (const auto& [name, pattern] : section) bars = std::max(bars, pattern.bars);

        for (const auto& [name, pattern] : section) {
            if (name == kChords) continue;
            // With a longest pattern of 8 bars, one of 2 or 4 fits, but one of 3 leaves 8 % 3 = 2
            // bars over and is refused.
            if (score.loops && bars % pattern.bars != 0) throw std::runtime_error(name + " does not fill its section");
            // A pattern of 2 bars in a section of 8 starts at bars 0, 2, 4 and 6. For an effect
            // the step is the whole length, so it plays once.
            for (int bar = 0; bar < bars; bar += score.loops ? pattern.bars : bars) {
                WriteOut(pattern, bar, chords, score.parts[name]);
            }
        }
        // Raised only after all parts are written, since their notes are placed from the old
        // value.
        score.bars += bars;
    }

    void WriteOut(const Pattern& pattern, int bar, const Pattern& chords, Part& part) const {
        for (Step step : pattern.steps) {
            // Shifted before the pitches are looked up, so a repeated pattern follows the chords
            // of its place in the section. The bars of the score are added only to the note.
            step.start += bar;
            for (const int pitch : Pitches(step, chords, part.lowest)) {
                part.notes.push_back({pitch, m_scores.back().bars + step.start, step.length, step.symbol == "o"});
            }
        }
    }

    const Section& SectionNamed(const std::string& name) const {
        if (!m_sections.contains(name)) throw std::runtime_error("unknown section '" + name + "'");
        return m_sections.at(name);
    }

    void ExpectInstrument(const std::string& name) const {
        if (!m_instruments.contains(name)) throw std::runtime_error("unknown instrument '" + name + "'");
    }

    // Only a reference: the instruments must outlive the reader.
    const Instruments& m_instruments;
    std::vector<Score> m_scores;
    std::map<std::string, Section> m_sections;
    std::string m_sectionName;
    /// The patterns that the current section spells out itself; they replace those of its model.
    Section m_own;
};

}  // namespace

std::vector<Score> ReadScores(const std::string& path, const Instruments& instruments) {
    ScoreReader reader(instruments);
    ForEachLine(path, [&](Line& line) { reader.Read(line); });
    return reader.Scores();
}

}  // namespace ringside::sounds
