/*
 * Reads descriptions of instruments and computes their notes as samples. An instrument is a list
 * of layers; PlayNote computes them one after another and mixes each at its own delay and gain. In
 * a layer the oscillator feeds the low-pass, then the high-pass, and the envelope scales the
 * result. Oscillator, filter and noise state live no longer than a note, so equal arguments give
 * equal samples.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include "SourceFile.h"

namespace ringside::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Kept a little below half the sample rate, where the tangent in Filter::Tune would run off to
// infinity; at 0.45 it is about 6.3.
constexpr double kHighestHz = 0.45 * kSampleRate;
/// After this many decay times a layer is 60 dB down.
constexpr double kDecaysToSilence = 6.9;
/// Pitch, filter and envelope move slowly, so they are worked out once for this many frames.
constexpr size_t kControlFrames = 8;

// Maps the names in the text to the fields of Layer. A new field can be set from the text only
// once it is listed here.
constexpr std::pair<const char*, double Layer::*> kLayerSettings[] = {
    {"gain", &Layer::gain},          {"ratio", &Layer::ratio},     {"hz", &Layer::hz},
    {"delay", &Layer::delay},        {"attack", &Layer::attack},   {"decay", &Layer::decay},
    {"sustain", &Layer::sustain},    {"release", &Layer::release}, {"bend", &Layer::bend},
    {"bendTime", &Layer::bendTime},  {"vibrato", &Layer::vibrato}, {"fm", &Layer::fm},
    {"fmRatio", &Layer::fmRatio},    {"fmTime", &Layer::fmTime},   {"lowpass", &Layer::lowpass},
    {"highpass", &Layer::highpass},  {"sweep", &Layer::sweep},     {"sweepTime", &Layer::sweepTime},
    {"resonance", &Layer::resonance}};

Layer ReadLayer(Line& line) {
    static const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                                    {"triangle", Wave::Triangle},
                                                    {"saw", Wave::Saw},
                                                    {"square", Wave::Square},
                                                    {"noise", Wave::Noise}};
    const auto wave = kWaves.find(line.Word(0));
    if (wave == kWaves.end()) throw std::runtime_error("unknown wave '" + line.Word(0) + "'");
    Layer layer{.wave = wave->second};
    for (const auto& [name, member] : kLayerSettings) line.Take(name, layer.*member);
    return layer;
}

/// A two-pole filter that stays stable while its corner moves.
class Filter {
public:
    // Leaves the state alone, so it can be called in the middle of a note. The resonance must not
    // be 0; a higher one means less damping and a sharper peak at the corner. The scale solves the
    // loop in which the high output depends on itself through the other two.
    void Tune(double hz, double resonance) {
        m_slope = std::tan(std::numbers::pi * std::min(hz, kHighestHz) / kSampleRate);
        m_damping = 1 / resonance;
        m_scale = 1 / (1 + m_slope * (m_slope + m_damping));
    }
    // One step works out both outputs. A sample must pass through a filter once, by one of the two
    // methods, as a second call would advance the state again; a layer with both corners therefore
    // needs two filters.
    double Lowpass(double sample) {
        Highpass(sample);
        return m_low;
    }
    double Highpass(double sample) {
        const double high = (sample - (m_slope + m_damping) * m_bandState - m_lowState) * m_scale;
        const double band = m_slope * high + m_bandState;
        m_low = m_slope * band + m_lowState;
        m_bandState = band + m_slope * high;
        m_lowState = m_low + m_slope * band;
        return high;
    }

private:
    double m_slope = 0;
    double m_damping = 1;
    double m_scale = 1;
    double m_bandState = 0;
    double m_lowState = 0;
    double m_low = 0;
};

/// A ramp with its jump rounded off; a sharp one would fold back as harsh, out-of-tune tones. It falls, as a rising
/// one would cancel a sine of the same pitch.
double Saw(double phase, double step) {
    phase -= std::floor(phase);
    const double ramp = 1 - 2 * phase;
    // Within one step of the jump a parabola bends the ramp. At phase 0 it gives 1 - 1 = 0 and
    // just before 1 it gives -1 + 1 = 0, so both sides meet. The two zones stay apart while step
    // is below a half.
    if (phase < step) return ramp - std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp + std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

/// Its own generator, so that every build on every machine makes the same files.
double Noise(uint32_t& state) {
    // The state must not be 0: shifts and exclusive ors would keep it there for good.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return 2.0 * state / UINT32_MAX - 1;
}

double Oscillate(Wave wave, double phase, double step, uint32_t& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        // Starts at its peak: phase 0 gives 4 * 0.5 - 1 = 1, and phase 0.5 gives -1.
        case Wave::Triangle: return 4 * std::abs(phase - std::floor(phase) - 0.5) - 1;
        case Wave::Saw: return Saw(phase, step);
        // Two ramps half a turn apart cancel to a flat line, and both jumps come out rounded. At
        // phase 0.25 it is 0.5 + 0.5 = 1, at 0.75 it is -0.5 - 0.5 = -1.
        case Wave::Square: return Saw(phase, step) - Saw(phase + 0.5, step);
        case Wave::Noise: return Noise(noise);
    }
    return 0;
}

/// A layer without a release is struck: it rings out however briefly its note is held.
double Duration(const Layer& layer, double held) {
    const double ringing = layer.attack + layer.decay * kDecaysToSilence;
    if (layer.release == 0) return ringing;
    // With a sustain the sound lasts until it is let go. Without one it may die out sooner: a
    // decay of 0.1 has rung out after about 0.7 seconds, even if the note is held for 2.
    return layer.sustain > 0 ? held + layer.release : std::min(ringing, held + layer.release);
}

double Envelope(const Layer& layer, double time, double held) {
    // An attack of 0 skips the division and starts at full level. From there the level falls from
    // 1 towards the sustain.
    const double level = time < layer.attack
                             ? time / layer.attack
                             : std::lerp(layer.sustain, 1.0, std::exp((layer.attack - time) / layer.decay));
    if (layer.release == 0 || time < held) return level;
    // The fade is squared: halfway through the release a quarter of the level is left. Without the
    // limit at 0, the square would rise again after the end.
    return level * std::pow(std::max(0.0, 1 - (time - held) / layer.release), 2);
}

double SemitonesOff(const Layer& layer, double time) {
    // Like a player's, the vibrato sets in only as the note is held.
    constexpr double kVibratoHz = 5.3;
    constexpr double kVibratoOnset = 0.35;
    const double vibrato = layer.vibrato * std::min(1.0, time / kVibratoOnset) * std::sin(kTurn * kVibratoHz * time);
    // The note starts off by the whole bend and slides to its true pitch; after one bendTime about
    // 37% of the bend is left.
    return layer.bend * std::exp(-time / layer.bendTime) + vibrato;
}

Samples PlayLayer(const Layer& layer, double noteHz, double held, uint32_t& noise) {
    const double hz = layer.hz > 0 ? layer.hz : noteHz * layer.ratio;
    // A tone that high is left out, as it would fold back into the audible range. Noise has no
    // pitch and is kept.
    if (layer.wave != Wave::Noise && hz > kHighestHz) return {};

    Samples samples(ToFrames(Duration(layer, held)));
    Filter lowpass;
    Filter highpass;
    double phase = 0;
    double level = 0;
    for (size_t block = 0; block < samples.size(); block += kControlFrames) {
        // The controls are worked out for the end of the block, and the level moves there in equal
        // parts, starting from 0. Jumping once per block would be heard as a buzz.
        const double time = static_cast<double>(block + kControlFrames) / kSampleRate;
        const double step = hz * std::exp2(SemitonesOff(layer, time) / 12) / kSampleRate;
        const double levelStep = (Envelope(layer, time, held) - level) / kControlFrames;
        const double fmTurns = layer.fm * std::exp(-time / layer.fmTime) / kTurn;
        // The sweep counts octaves: with 2, the corner starts near four times its setting and
        // settles back to it.
        const double opening = std::exp2(layer.sweep * std::exp(-time / layer.sweepTime));
        if (layer.lowpass > 0) lowpass.Tune(layer.lowpass * opening, layer.resonance);
        if (layer.highpass > 0) highpass.Tune(layer.highpass * opening, layer.resonance);

        for (size_t i = block; i < std::min(block + kControlFrames, samples.size()); ++i) {
            // The modulator runs on the phase of the layer, so it follows bend and vibrato.
            const double modulation = layer.fm > 0 ? fmTurns * std::sin(kTurn * phase * layer.fmRatio) : 0;
            double sample = Oscillate(layer.wave, phase + modulation, step, noise);
            if (layer.lowpass > 0) sample = lowpass.Lowpass(sample);
            if (layer.highpass > 0) sample = highpass.Highpass(sample);
            samples[i] = static_cast<float>(sample * level);
            // The phase is not wrapped to one turn here: with an fmRatio that is not whole, the
            // modulator would jump at each wrap.
            phase += step;
            level += levelStep;
        }
    }
    return samples;
}

}  // namespace

Instruments ReadInstruments(const std::string& path) {
    Instruments instruments;
    std::string name;
    ForEachLine(path, [&](Line& line) {
        if (line.Word(0) == "instrument") {
            name = line.Word(1);
            if (instruments.contains(name)) throw std::runtime_error("'" + name + "' is described twice");
        } else if (name.empty()) {
            throw std::runtime_error("a layer needs an 'instrument' line above it");
        } else {
            // The entry is made by its first layer, so a name without layers does not show up in
            // the result.
            instruments[name].push_back(ReadLayer(line));
        }
    });
    return instruments;
}

Samples PlayNote(const Instrument& instrument, int pitch, double heldSeconds) {
    constexpr int kConcertPitch = 69;
    constexpr double kConcertHz = 440;
    constexpr uint32_t kNoiseSeed = 0x9E3779B9;
    // Twelve semitones double the frequency: pitch 81 gives 880 Hz. The divisor is a double, as
    // whole division would drop the steps between octaves.
    const double hz = kConcertHz * std::exp2((pitch - kConcertPitch) / 12.0);

    Samples note;
    // The layers share this state, so a second noise layer carries on the sequence instead of
    // repeating the first.
    uint32_t noise = kNoiseSeed + pitch;
    for (const Layer& layer : instrument) {
        const Samples samples = PlayLayer(layer, hz, heldSeconds, noise);
        // Grows the note to the end of this layer and does not cut off a longer one before it. The
        // added samples are zero, ready to be mixed into.
        note.resize(std::max(note.size(), ToFrames(layer.delay) + samples.size()));
        Add(note, samples, static_cast<float>(layer.gain), ToFrames(layer.delay));
    }
    return note;
}

}  // namespace ringside::sounds
