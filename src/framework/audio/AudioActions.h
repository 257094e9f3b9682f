#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioSetup.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside::GameFramework {

/// What an action is made from. The callbacks receive its guid.
struct AudioRequest {
    Handle<Node> root;
    int audioId = 0;
    Delegate<void(int)> startCall;
    Delegate<void(int)> endCall;
};

/// One playing of one sound: it owns a source for as long as the sound lasts, and reports its start and its end.
class AudioActionBase : public Object, public Listener {
public:
    explicit AudioActionBase(AudioRequest request);

    /// False, with nothing reported, when the row, the root or the clip is missing.
    bool Play();
    void Pause(bool pause);
    void Stop() { OnStop(); }
    void Mute(bool mute);
    bool IsPlaying() const { return s_audioSource && s_audioSource->IsPlaying(); }
    /// Lets go of the source and of all registrations, without reporting an end.
    void Dispose();

    int GetAudioId() const { return m_request.audioId; }
    int GetAudioGuid() const { return GetInstanceID(); }
    const Handle<AudioSource>& GetAudioSource() const { return s_audioSource; }

protected:
    /// Gives the started source, or null.
    virtual Handle<AudioSource> OnPlay(const AudioRow& row) = 0;
    /// Called every frame while there is a source.
    virtual void OnUpdate() {}
    virtual void OnStop() { Finish(); }
    virtual void OnDispose() {}
    /// The player's setting has changed.
    virtual void RefreshVolume(float volume);

    Handle<AudioSource> StartSource(const AudioRow& row, const std::string& namePrefix, bool loop, float volume);
    /// The row's volume under the player's setting.
    float FullVolume() const;
    bool HasRunOut() const { return !s_audioSource->IsPlaying() && !s_audioSource->IsPaused(); }
    /// Ends the sound now and reports it.
    void Finish();

    Handle<AudioSource> s_audioSource;
    float s_Vol = 1;

private:
    void Update();
    void OnGlobalVolumeChange(const Args& args);

    AudioRequest m_request;
    int s_UpdateId = 0;
};

/// Plays to the end of the clip, or to the row's end time.
class AudioOnceAction final : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

private:
    Handle<AudioSource> OnPlay(const AudioRow& row) override;
    void OnUpdate() override;
    void RefreshVolume(float volume) override;

    int m_EndTime = 0;
    /// The native pool plays the sound, and the source merely times it.
    bool m_timingOnly = false;
};

/// Plays until it is stopped.
class AudioLoopAction final : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

private:
    Handle<AudioSource> OnPlay(const AudioRow& row) override { return StartSource(row, "loop_", true, FullVolume()); }
};

/// Fades in over its first second, and out over its last or when it is stopped.
class AudioFadeAction : public AudioActionBase {
public:
    using AudioActionBase::AudioActionBase;

protected:
    Handle<AudioSource> StartFadingIn(const AudioRow& row, const std::string& namePrefix, bool loop);
    bool IsInLastSecond() const;
    void FadeIn();
    void FadeOut(Action onFadeEnd);

    bool m_IsFadeEnding = false;

private:
    Handle<AudioSource> OnPlay(const AudioRow& row) override { return StartFadingIn(row, "fade_", false); }
    void OnUpdate() override;
    void OnStop() override;
    void OnDispose() override { CancelFade(); }
    void RefreshVolume(float volume) override;

    void OnFade(bool up, Action onFadeEnd);
    void SetFadeLevel(float level);
    void CancelFade();

    float m_MaxVolume = 0;
    /// How far the fade has come, from 0 to 1.
    float m_level = 0;
    double m_EndTime = 0;
    int m_FadeTimeId = 0;
};

/// Loops, and dips to silence once in every pass.
class AudioLoopFadeAction final : public AudioFadeAction {
public:
    using AudioFadeAction::AudioFadeAction;

private:
    Handle<AudioSource> OnPlay(const AudioRow& row) override { return StartFadingIn(row, "loopFade_", true); }
    void OnUpdate() override;

    bool m_wasInLastSecond = false;
};

}  // namespace ringside::GameFramework
