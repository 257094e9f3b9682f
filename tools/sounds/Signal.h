#pragma once

#include <string>
#include <vector>

namespace ringside::sounds {

constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;

/// Two channels of equal length.
struct Stereo {
    Samples left;
    Samples right;
};

inline size_t ToFrames(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}
float FromDecibels(double decibels);

/// The root mean square of the loudest tenth of a second: a fair measure for a click and for a held chord alike.
float Loudness(const Samples& samples);

void Add(Samples& target, const Samples& source, float gain, size_t offset = 0);
/// Adds at a place between -1 (left) and 1 (right).
void AddPanned(Stereo& target, const Samples& source, float gain, double pan);
/// Adds fading repeats of the source that bounce from side to side.
void AddEcho(Stereo& target, const Samples& source, float gain, double delaySeconds);
/// Adds the answer of a room in which the source takes the given time to die away.
void AddReverb(Stereo& target, const Samples& source, double decaySeconds);

/// Writes 16-bit samples. Throws when they would clip.
void WriteWav(const std::string& path, const Stereo& sound);

}  // namespace ringside::sounds
