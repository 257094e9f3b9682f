#include "Performance.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ringside::sounds {
namespace {

constexpr double kTailSeconds = 5;
constexpr int kBeatsPerBar = 4;
constexpr double kEchoBars = 3.0 / 16;

/// Swing delays the middle of every beat by the given share of a beat.
double ToSeconds(const Score& score, double bars) {
    const double beats = bars * kBeatsPerBar;
    const double nearnessToMiddle = 2 * std::abs(beats - std::round(beats));
    return (beats + score.swing * nearnessToMiddle) / kBeatsPerBar * score.barSeconds;
}

/// Music leans on the beat and no two notes are quite alike, which keeps it from sounding like a machine.
float Accent(const Note& note) {
    constexpr double kOffBeat = 0.85;
    constexpr double kUnevenness = 0.07;
    const double beats = note.start * kBeatsPerBar;
    const bool onBeat = std::abs(beats - std::round(beats)) < 0.01;
    const double whim = std::sin(beats * 12.9898 + note.pitch * 78.233);
    return static_cast<float>((onBeat ? 1 : kOffBeat) + kUnevenness * whim);
}

void PlayPart(const Score& score, const Part& part, const Instrument& instrument, Samples& track) {
    constexpr float kSoftGain = 0.45f;
    constexpr double kHeldShare = 0.92;
    // Music repeats itself, so each pitch and length is synthesised only once.
    std::map<std::pair<int, long>, Samples> played;
    for (const Note& note : part.notes) {
        const double start = ToSeconds(score, note.start);
        const double held = (ToSeconds(score, note.start + note.length) - start) * kHeldShare;
        Samples& samples = played[{note.pitch, std::lround(held * 100)}];
        if (samples.empty()) samples = PlayNote(instrument, note.pitch, held);
        Add(track, samples, (note.soft ? kSoftGain : 1) * (score.loops ? Accent(note) : 1), ToFrames(start));
    }
}

/// What still rings at the end of a loop is heard over its beginning.
void WrapTail(Samples& channel, size_t loopFrames) {
    for (size_t i = loopFrames; i < channel.size(); ++i) channel[i % loopFrames] += channel[i];
    channel.resize(loopFrames);
}

void TrimTail(Stereo& sound, float inaudible) {
    constexpr size_t kFadeFrames = kSampleRate / 100;
    size_t end = sound.left.size();
    while (end > 0 && std::max(std::abs(sound.left[end - 1]), std::abs(sound.right[end - 1])) < inaudible) --end;
    for (Samples* channel : {&sound.left, &sound.right}) {
        channel->resize(end + kFadeFrames);
        for (size_t i = 0; i < kFadeFrames; ++i) (*channel)[end + i] *= 1 - static_cast<float>(i + 1) / kFadeFrames;
    }
}

}  // namespace

Stereo Perform(const Score& score, const Instruments& instruments) {
    constexpr double kInaudibleDecibels = -38;
    const size_t scoreFrames = ToFrames(score.bars * score.barSeconds);
    const size_t frames = scoreFrames + ToFrames(kTailSeconds);
    Stereo sound{Samples(frames), Samples(frames)};
    Samples room(frames);
    Samples track;
    for (const auto& [name, part] : score.parts) {
        track.assign(frames, 0);
        PlayPart(score, part, instruments.at(name), track);
        // Levels are measured, so changing an instrument does not upset the mixes that it plays in.
        const float loudness = Loudness(track);
        if (loudness == 0) throw std::runtime_error(score.path + ": " + name + " never plays");
        const float gain = FromDecibels(part.level) / loudness;
        AddPanned(sound, track, gain, part.pan);
        if (part.echo > 0) AddEcho(sound, track, gain * static_cast<float>(part.echo), kEchoBars * score.barSeconds);
        if (part.reverb > 0) Add(room, track, gain * static_cast<float>(part.reverb));
    }
    if (score.parts.empty()) throw std::runtime_error(score.path + " has no notes");
    AddReverb(sound, room, score.room);

    if (score.loops) {
        WrapTail(sound.left, scoreFrames);
        WrapTail(sound.right, scoreFrames);
    }
    const float gain = FromDecibels(score.level) / std::max(Loudness(sound.left), Loudness(sound.right));
    for (float& sample : sound.left) sample *= gain;
    for (float& sample : sound.right) sample *= gain;
    if (!score.loops) TrimTail(sound, FromDecibels(score.level + kInaudibleDecibels));
    return sound;
}

}  // namespace ringside::sounds
