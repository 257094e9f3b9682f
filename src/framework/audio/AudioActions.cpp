/*
 * Runs a single sound from start to end. Play finds the row, lets the subclass start a source
 * through OnPlay and reports the start; the per-frame Update then lets the subclass notice the
 * end, and Finish releases everything and reports it. The volume is the row's volume times the
 * player's setting, and the fading actions scale that by a level driven by a one-second countdown.
 */
#include "framework/audio/AudioActions.h"

#include "engine/core/Runtime.h"
#include "framework/audio/AudioTools.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/time/TimeManager.h"
#include "framework/update/UpdateManager.h"

#include <algorithm>

namespace ringside::GameFramework {
namespace {

constexpr int kFadeMilliseconds = 1000;
constexpr double kFadeSeconds = kFadeMilliseconds / 1000.0;

float SoundVolume() {
    return Shared<AudioSetup>().soundVolume();
}

bool PlayInNativePool(const AudioRow& row) {
    constexpr int kPriority = 1;
    constexpr int kLoops = 0;
    constexpr float kRate = 1;
    const int fileId = UIAudioManager::Instance().GetAndroidAudioID(row.ResPath);
    // A 0 from either call means the pool is not playing the sound, and the source has to be
    // audible.
    return fileId != 0 &&
           Shared<NativeSoundPool>().Play(fileId, SoundVolume(), SoundVolume(), kPriority, kLoops, kRate) != 0;
}

}  // namespace

AudioActionBase::AudioActionBase(AudioRequest request) : m_request(std::move(request)) {
    // Registered before Play has made a source, which is why Update checks for one.
    s_UpdateId = UpdateManager::AddHandle({this, &AudioActionBase::Update});
    Listen(GlobalEventType::GlobalVolumeChange, &AudioActionBase::OnGlobalVolumeChange);
}

bool AudioActionBase::Play() {
    const AudioRow* row = Shared<AudioSetup>().Find(m_request.audioId);
    if (!row || !m_request.root) return false;
    // Set before OnPlay, since FullVolume reads it. A row volume of 0 is raised to 1.
    s_Vol = static_cast<float>(std::max(row->Vol, 1));
    s_audioSource = OnPlay(*row);
    if (!s_audioSource) return false;
    m_request.startCall(GetAudioGuid());
    return true;
}

void AudioActionBase::Pause(bool pause) {
    if (s_audioSource) s_audioSource->SetPaused(pause);
}

void AudioActionBase::Mute(bool mute) {
    if (s_audioSource) s_audioSource->SetMute(mute);
}

void AudioActionBase::Dispose() {
    // Zeroing the id lets Dispose run again without removing the handle twice.
    if (s_UpdateId != 0) UpdateManager::RemoveHandleById(std::exchange(s_UpdateId, 0));
    StopListening();
    OnDispose();
    AudioTools::DestroyAudioSource(std::exchange(s_audioSource, nullptr));
}

void AudioActionBase::RefreshVolume(float volume) {
    if (s_audioSource) s_audioSource->SetVolume(volume * s_Vol);
}

Handle<AudioSource> AudioActionBase::StartSource(const AudioRow& row, const std::string& namePrefix, bool loop,
                                                 float volume) {
    AudioClipRef clip = LoadAudioClip(row.ResPath);
    // Checked before a source is created, so a missing clip leaves nothing to clean up.
    if (!clip) return nullptr;
    const auto source = AudioTools::CreateAudioSource(m_request.root, namePrefix + std::to_string(GetAudioGuid()));
    source->SetSpatialBlend(row.Atype == AudioMode::A2D ? 0 : 1);
    source->SetClip(std::move(clip));
    source->SetTime(row.StartTime);
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->Play();
    return source;
}

float AudioActionBase::FullVolume() const {
    return s_Vol * SoundVolume();
}

void AudioActionBase::Finish() {
    // The source goes first, as the callback may start the next piece of music.
    Dispose();
    // Dispose leaves the request alone, so the callback and guid are still there.
    m_request.endCall(GetAudioGuid());
}

void AudioActionBase::Update() {
    if (s_audioSource) OnUpdate();
}

void AudioActionBase::OnGlobalVolumeChange(const Args& args) {
    if (const auto volume = args.Find<float>(0)) RefreshVolume(*volume);
}

Handle<AudioSource> AudioOnceAction::OnPlay(const AudioRow& row) {
    m_EndTime = row.EndTime;
    // Decided before the source starts: if the pool plays the sound, the source runs at volume 0,
    // or it would be heard twice.
    m_timingOnly = PlayInNativePool(row);
    return StartSource(row, "once_", false, m_timingOnly ? 0 : FullVolume());
}

void AudioOnceAction::OnUpdate() {
    // An end time of 0 means the whole clip.
    if (HasRunOut() || (m_EndTime > 0 && s_audioSource->Time() >= m_EndTime)) Stop();
}

void AudioOnceAction::RefreshVolume(float volume) {
    // A new setting must not make the silent timing source audible.
    if (!m_timingOnly) AudioActionBase::RefreshVolume(volume);
}

Handle<AudioSource> AudioFadeAction::StartFadingIn(const AudioRow& row, const std::string& namePrefix, bool loop) {
    const auto source = StartSource(row, namePrefix, loop, 0);
    if (!source) return nullptr;
    m_MaxVolume = FullVolume();
    // The fade-out is timed from this: a 30-second clip without an end time begins to fade at 29.
    m_EndTime = row.EndTime > 0 ? row.EndTime : source->Clip()->length;
    FadeIn();
    return source;
}

bool AudioFadeAction::IsInLastSecond() const {
    return s_audioSource->IsPlaying() && s_audioSource->Time() >= m_EndTime - kFadeSeconds;
}

void AudioFadeAction::FadeIn() {
    m_IsFadeEnding = false;
    OnFade(true, nullptr);
}

void AudioFadeAction::FadeOut(Action onFadeEnd) {
    m_IsFadeEnding = true;
    OnFade(false, std::move(onFadeEnd));
}

void AudioFadeAction::OnUpdate() {
    // During the fade-out the countdown ends the sound, not this check.
    if (m_IsFadeEnding) return;
    if (HasRunOut()) {
        Finish();
    } else if (IsInLastSecond()) {
        Stop();
    }
}

void AudioFadeAction::OnStop() {
    // A second stop during the fade-out ends the sound at once.
    if (m_IsFadeEnding || !s_audioSource) return Finish();
    // The fade-out starts from the volume reached so far. Stopped at level 0.5 of a maximum of
    // 0.8, it falls from 0.4 instead of jumping up to 0.8 first.
    m_MaxVolume = s_audioSource->Volume();
    m_level = 1;
    FadeOut({this, &AudioFadeAction::Finish});
}

void AudioFadeAction::RefreshVolume(float volume) {
    m_MaxVolume = volume * s_Vol;
    // Reapplying the level lets a running fade carry on under the new setting.
    SetFadeLevel(m_level);
}

void AudioFadeAction::OnFade(bool up, Action onFadeEnd) {
    const auto tick = [this, up](int /*id*/, int millisecondsLeft) {
        // With 250 ms left the share is 0.25, giving level 0.75 on the way up and 0.25 on the way
        // down.
        const float left = std::clamp(static_cast<float>(millisecondsLeft) / kFadeMilliseconds, 0.0f, 1.0f);
        SetFadeLevel(up ? 1 - left : left);
    };
    const auto complete = [this, up, onFadeEnd] {
        // Cleared before the callback, which may be FadeIn: that stores a new countdown id, and
        // clearing afterwards would cancel it.
        CancelFade();
        SetFadeLevel(up ? 1 : 0);
        if (s_audioSource) onFadeEnd();
    };
    // Only one countdown may drive the level at a time.
    CancelFade();
    m_FadeTimeId = TimeManager::SetCountDownByMillisecond(kFadeMilliseconds, {this, complete}, {this, tick});
}

void AudioFadeAction::SetFadeLevel(float level) {
    m_level = level;
    if (s_audioSource) s_audioSource->SetVolume(m_MaxVolume * level);
}

void AudioFadeAction::CancelFade() {
    if (m_FadeTimeId != 0) TimeManager::RemoveTime(std::exchange(m_FadeTimeId, 0));
}

void AudioLoopFadeAction::OnUpdate() {
    if (!IsPlaying()) return;
    // The fade runs on the wall clock and can end just before the clip wraps, so only entering the second counts.
    const bool wasInLastSecond = std::exchange(m_wasInLastSecond, IsInLastSecond());
    // After the wrap the flag falls back to false, which arms the dip for the next pass. FadeIn
    // follows once silence is reached.
    if (m_wasInLastSecond && !wasInLastSecond && !m_IsFadeEnding) FadeOut({this, &AudioLoopFadeAction::FadeIn});
}

}  // namespace ringside::GameFramework
