/*
 * Counts the position of playing sources in game steps and passes changes on to the platform's
 * output, if there is one. Play puts a source on the shared list of AudioSources, whose audio
 * phase advances it and drops it on a later step once it has stopped. Since the position never
 * comes from the device, a clip ends after the same number of steps with or without an output.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace ringside {

/// Moves the sources that are under way, and silences them while the game is out of sight.
class AudioSources final : public Object {
public:
    AudioSources() {
        Runtime::Current().Hook(Phase::Audio, {this, &AudioSources::Advance});
        Runtime::Current().focusChanged.Add({this, &AudioSources::RefreshPauses});
    }

    void Add(AudioSource& source) {
        // A source that is stopped and played again between two steps is still listed; listed
        // twice, it would advance at double speed.
        if (std::ranges::count(m_sources, Handle<AudioSource>(source)) == 0) m_sources.emplace_back(source);
    }

    float listenerVolume = 1;

private:
    void Advance() {
        std::erase_if(m_sources,
                      [](const auto& source) { return !source || source->m_state == AudioSource::State::Stopped; });
        for (const auto& source : m_sources) source->Advance();
    }

    void RefreshPauses() {
        for (const auto& source : m_sources) {
            if (source) source->RefreshPause();
        }
    }

    std::vector<Handle<AudioSource>> m_sources;
};

namespace {

AudioOutput* Output() {
    return Runtime::Current().Find<AudioOutput>();
}

}  // namespace

float AudioListener::Volume() {
    return Shared<AudioSources>().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    Shared<AudioSources>().listenerVolume = volume;
}

void AudioSource::SetClip(AudioClipRef clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (m_state != State::Stopped) Stop();
    if (!m_clip || !IsActiveAndEnabled()) return;
    m_state = State::Playing;
    m_time = std::clamp(m_time, 0.0, m_clip->length);
    Shared<AudioSources>().Add(*this);
    if (AudioOutput* output = Output()) m_voice = output->Start(*m_clip, m_time, m_loop, HeardVolume());
    // A voice started while the game lacks focus has to be paused at once.
    RefreshPause();
}

void AudioSource::SetPaused(bool paused) {
    if (m_state == State::Stopped) return;
    m_state = paused ? State::Paused : State::Playing;
    RefreshPause();
}

void AudioSource::Stop() {
    if (AudioOutput* output = Output()) output->Stop(m_voice);
    m_voice = AudioOutput::kNoVoice;
    m_state = State::Stopped;
    m_time = 0;
}

void AudioSource::Advance() {
    AudioOutput* output = Output();
    // Sent on every step, also while paused, as the mute, the listener's volume and the distance
    // may have changed.
    if (output) output->SetVolume(m_voice, HeardVolume());
    if (!IsPlaying()) return;

    m_time += 1.0 / ringside::Time::kStepsPerSecond;
    if (m_time < m_clip->length) return;
    if (m_loop) {
        // Carries the overshoot into the next round: 2.01 seconds into a clip of 2 becomes 0.01.
        m_time = std::fmod(m_time, m_clip->length);
        if (output) output->Align(m_voice, m_time);
    } else {
        // The voice is left to end by itself: the device lags behind, most of all when steps come in a burst.
        m_voice = AudioOutput::kNoVoice;
        Stop();
    }
}

void AudioSource::RefreshPause() const {
    // Losing focus pauses the voice but leaves m_state alone, so a source paused through SetPaused
    // stays paused when focus returns.
    if (AudioOutput* output = Output()) output->SetPaused(m_voice, IsPaused() || !Runtime::Current().HasFocus());
}

float AudioSource::HeardVolume() const {
    const float volume = m_mute ? 0 : m_volume * AudioListener::Volume();
    const AudioListener* listener = m_spatialBlend > 0 ? FindComponent<AudioListener>() : nullptr;
    if (!listener) return volume;
    const float distance = glm::distance(GetNode().Position(), listener->GetNode().Position());
    // Distances below 1 count as 1, which rules out a division by zero and any boost. Volume 1 at
    // distance 4 with a blend of 0.5 lies halfway between 1 and 0.25, at 0.625.
    return std::lerp(volume, volume / std::max(distance, 1.0f), m_spatialBlend);
}

}  // namespace ringside
