/*
 * Does the arithmetic on samples: decibels, loudness, mixing, echo, reverb and the WAV file. The
 * mixing functions add to a target that the caller has sized and do not lengthen it, so the caller
 * must leave room for whatever rings on after the source. The reverb sends its input through a few
 * diffusers in a row and then through a set of delay lines that feed each other. Samples stay
 * floating point, free to exceed 1, until the file is written.
 */
#include "Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ringside::sounds {
namespace {

/// A ring of samples that gives back what was put in a fixed number of frames ago.
class DelayLine {
public:
    explicit DelayLine(size_t frames) : m_samples(frames) {}

    // This is the slot that the next Push overwrites, so read it before pushing. Until the ring
    // has gone round once it gives silence.
    float Oldest() const { return m_samples[m_next]; }
    void Push(float sample) {
        m_samples[m_next] = sample;
        if (++m_next == m_samples.size()) m_next = 0;
    }
    /// Smears a sample over time without colouring it.
    float Diffuse(float sample) {
        // The same factor is used backwards and forwards, which keeps all frequencies equally
        // strong. A single 1 comes out as -0.6 at once, then as 1 - 0.6 * 0.6 = 0.64 after one
        // round and 0.384 after two.
        constexpr float kFeedback = 0.6f;
        const float oldest = Oldest();
        const float stored = sample + oldest * kFeedback;
        Push(stored);
        return oldest - stored * kFeedback;
    }

private:
    Samples m_samples;
    size_t m_next = 0;
};

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // The cast keeps the lowest byte of each shift, so 0x1234 in two bytes gives 0x34, 0x12 on any
    // machine. The size may be at most 4.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

float FromDecibels(double decibels) {
    // Counts amplitude, not power: -20 gives 0.1 and 0 gives 1.
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

float Loudness(const Samples& samples) {
    constexpr size_t kWindow = kSampleRate / 10;
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The window slides: each square is added on entering and taken off 3200 frames later, so
        // one pass is enough.
        const float leaving = i >= kWindow ? samples[i - kWindow] : 0;
        energy += samples[i] * samples[i] - leaving * leaving;
        loudest = std::max(loudest, energy);
    }
    // Divides by the full window even for shorter sounds: 320 frames at full level measure
    // sqrt(0.1), about 0.32. Silence gives 0.
    return static_cast<float>(std::sqrt(loudest / kWindow));
}

void Add(Samples& target, const Samples& source, float gain, size_t offset) {
    // Cuts the source off at the end of the target. An offset beyond that end adds nothing.
    const size_t end = std::min(target.size(), offset + source.size());
    for (size_t i = offset; i < end; ++i) target[i] += source[i - offset] * gain;
}

void AddPanned(Stereo& target, const Samples& source, float gain, double pan) {
    // The squares of both gains add up to 2 at every place, so a sound keeps its power as it
    // moves. Beyond -1 or 1 a root would be of a negative number.
    Add(target.left, source, gain * static_cast<float>(std::sqrt(1 - pan)));
    Add(target.right, source, gain * static_cast<float>(std::sqrt(1 + pan)));
}

void AddEcho(Stereo& target, const Samples& source, float gain, double delaySeconds) {
    constexpr int kRepeats = 4;
    constexpr float kFalloff = 0.5f;
    // The odd repeats go right and the even ones left, at 1, 0.5, 0.25 and 0.125 of the gain.
    for (int repeat = 1; repeat <= kRepeats; ++repeat, gain *= kFalloff) {
        Add(repeat % 2 == 0 ? target.left : target.right, source, gain, ToFrames(delaySeconds * repeat));
    }
}

void AddReverb(Stereo& target, const Samples& source, double decaySeconds) {
    // Walls at distances without a common factor, so that their reflections never line up into a tone.
    constexpr std::array<size_t, 8> kWallFrames{887, 1049, 1223, 1427, 1613, 1831, 2053, 2311};
    constexpr size_t kWalls = kWallFrames.size();
    constexpr float kBrightness = 0.65f;
    constexpr float kOutputGain = 0.3f;
    // Keeps a dying tail out of the denormal numbers, which are very slow.
    constexpr float kFloor = 1e-12f;

    std::array diffusers{DelayLine(113), DelayLine(277), DelayLine(401)};
    std::vector<DelayLine> walls;
    std::array<float, kWalls> feedback{};
    std::array<float, kWalls> reflection{};
    for (size_t w = 0; w < kWalls; ++w) {
        walls.emplace_back(kWallFrames[w]);
        // Longer walls are passed less often and so lose more each time, which makes all of them
        // fall by 60 decibels in the decay time. With 0.5 seconds, or 16000 frames, the wall of
        // 2311 loses 8.7 decibels in each of its 6.9 passes.
        feedback[w] = FromDecibels(-60.0 * kWallFrames[w] / (decaySeconds * kSampleRate));
    }
    for (size_t i = 0; i < source.size(); ++i) {
        float input = source[i] + kFloor;
        for (DelayLine& diffuser : diffusers) input = diffuser.Diffuse(input);
        float sum = 0;
        for (size_t w = 0; w < kWalls; ++w) {
            // Moves only part of the way to the new value, which dulls the high frequencies a
            // little more with every pass.
            reflection[w] += (walls[w].Oldest() * feedback[w] - reflection[w]) * kBrightness;
            sum += reflection[w];
        }
        // Needs the sum over all walls, hence the second loop. The mix keeps the energy: a lone
        // reflection of 1 returns 0.75 to its own wall and -0.25 to the other seven, and 0.5625 +
        // 7 * 0.0625 = 1. The loss therefore comes only from the feedback and the dulling.
        for (size_t w = 0; w < kWalls; ++w) walls[w].Push(input + reflection[w] - sum * 2 / kWalls);
        // Each channel hears four walls that the other does not, which makes the room sound wide.
        target.left[i] += (reflection[0] - reflection[2] + reflection[5] - reflection[7]) * kOutputGain;
        target.right[i] += (reflection[1] - reflection[3] + reflection[4] - reflection[6]) * kOutputGain;
    }
}

void WriteWav(const std::string& path, const Stereo& sound) {
    constexpr uint32_t kChannels = 2;
    constexpr uint32_t kSampleBytes = 2;
    constexpr uint32_t kFormatBytes = 16;
    constexpr uint32_t kHeaderBytesAfterSize = 36;
    constexpr uint32_t kPlainSamples = 1;
    const auto dataBytes = static_cast<uint32_t>(sound.left.size() * kChannels * kSampleBytes);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPlainSamples, 2);
    AppendLittleEndian(bytes, kChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kChannels * kSampleBytes, 4);
    AppendLittleEndian(bytes, kChannels * kSampleBytes, 2);
    AppendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (size_t i = 0; i < sound.left.size(); ++i) {
        for (const float sample : {sound.left[i], sound.right[i]}) {
            // Written as a negation so that a NaN, which fails every comparison, is refused too.
            if (!(std::abs(sample) < 1)) throw std::runtime_error(path + " would clip: lower its level");
            AppendLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(sample * INT16_MAX)), kSampleBytes);
        }
    }

    // Touches the disk only after every sample has passed, so a sound that clips leaves no partial
    // file.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error(path + " cannot be written");
}

}  // namespace ringside::sounds
