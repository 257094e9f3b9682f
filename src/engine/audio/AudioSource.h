#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace ringside {

/// The place from which positional sources are heard.
class AudioListener final : public Component {
public:
    /// Scales every source, whether there is a listener or not.
    static float Volume();
    static void SetVolume(float volume);

private:
    RINGSIDE_FIELDS(AudioListener, (Component))
};

/// Plays one clip. It keeps its own position, which advances with every step, also while game time is paused.
class AudioSource final : public Component {
public:
    const AudioClipRef& Clip() const { return m_clip; }
    /// Stops what was playing.
    void SetClip(AudioClipRef clip);

    // These two take effect at the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    void SetTime(double seconds) { m_time = seconds; }
    bool Loop() const { return m_loop; }
    /// Seconds into the clip; 0 once it has stopped.
    double Time() const { return m_time; }

    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    void SetMute(bool mute) { m_mute = mute; }
    /// From 0, heard the same everywhere, to 1, fading with the distance from the listener.
    void SetSpatialBlend(float blend) { m_spatialBlend = blend; }

    void Play();
    void SetPaused(bool paused);
    void Stop();
    /// False while paused.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }

private:
    friend class AudioSources;
    enum class State { Stopped, Playing, Paused };

    void OnDisable() override { Stop(); }
    void Advance();
    void RefreshPause() const;
    float HeardVolume() const;

    AudioClipRef m_clip;
    State m_state = State::Stopped;
    double m_time = 0;
    bool m_loop = false;
    bool m_mute = false;
    float m_volume = 1;
    float m_spatialBlend = 0;
    AudioOutput::Voice m_voice = AudioOutput::kNoVoice;

    RINGSIDE_FIELDS(AudioSource, (Component), m_clip, m_volume)
};

}  // namespace ringside
