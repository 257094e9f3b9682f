/*
 * Builds an action for each requested sound id and decides when it starts and what follows it.
 * Each action reports back to its composite, and the subclass moves on from OnAudioEnd: the
 * parallel one forgets the action, the sequence starts its next, the single one starts the sound
 * that waits. The base turns starts and ends into global messages carrying the guid. Stop and
 * Destroy both finish by giving up the audio root.
 */
#include "framework/audio/AudioComposites.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside::GameFramework {

AudioCompositeBase::AudioCompositeBase(Node& root, int nodeId, const std::string& namePrefix)
    : s_NodeId(nodeId), s_AudioRoot(Node::Create(namePrefix + std::to_string(nodeId), &root)) {}

void AudioCompositeBase::Destroy() {
    ringside::Destroy(std::exchange(s_AudioRoot, nullptr));
}

AudioActionType AudioCompositeBase::getAudioType(int audioId) {
    const AudioRow* row = Shared<AudioSetup>().Find(audioId);
    return row ? row->Ptype : AudioActionType::Once;
}

Owned<AudioActionBase> AudioCompositeBase::NewAudio(AudioActionType ptype, int audioId) {
    // OnAudioEnd is virtual, so this member pointer reaches the override of the composite that
    // made the action.
    const AudioRequest request{
        s_AudioRoot, audioId, {this, &AudioCompositeBase::OnAudioStart}, {this, &AudioCompositeBase::OnAudioEnd}};
    switch (ptype) {
        case AudioActionType::Once: return Make<AudioOnceAction>(request);
        case AudioActionType::Loop: return Make<AudioLoopAction>(request);
        case AudioActionType::Fade: return Make<AudioFadeAction>(request);
        case AudioActionType::LoopFade: return Make<AudioLoopFadeAction>(request);
    }
    return nullptr;
}

void AudioCompositeBase::Release(Owned<AudioActionBase> action) {
    if (action) action->Dispose();
}

void AudioCompositeBase::OnAudioStart(int guid) {
    MsgDispatcher::SendMessage(GlobalEventType::AudioPlayStart, {guid});
}

void AudioCompositeBase::OnAudioEnd(int guid) {
    MsgDispatcher::SendMessage(GlobalEventType::AudioPlayEnd, {guid});
}

void AudioParallel::Play(const std::vector<int>& ids) {
    for (const int id : ids) {
        Owned<AudioActionBase> action = NewAudio(getAudioType(id), id);
        if (!action) continue;
        const int guid = action->GetAudioGuid();
        const Handle<AudioActionBase> recorded = m_AudioDic[guid] = std::move(action);
        if (!recorded->Play()) Release(std::move(m_AudioDic.extract(guid).mapped()));
    }
}

void AudioParallel::Pause(bool pause) {
    for (const auto& [guid, action] : m_AudioDic) action->Pause(pause);
}

void AudioParallel::Stop() {
    // Stop can report an end, and OnAudioEnd erases from m_AudioDic; emptying the member first
    // keeps that erase away from the map being walked.
    for (auto& [guid, action] : std::exchange(m_AudioDic, {})) {
        action->Stop();
        Release(std::move(action));
    }
    Destroy();
}

void AudioParallel::Destroy() {
    for (auto& [guid, action] : std::exchange(m_AudioDic, {})) Release(std::move(action));
    AudioCompositeBase::Destroy();
}

void AudioParallel::OnAudioEnd(int guid) {
    m_AudioDic.erase(guid);
    AudioCompositeBase::OnAudioEnd(guid);
}

void AudioSequence::Play(const std::vector<int>& ids) {
    for (const int id : ids) {
        // A loop would hold up the queue for ever.
        const AudioActionType type = getAudioType(id);
        Owned<AudioActionBase> action = NewAudio(type == AudioActionType::Loop ? AudioActionType::Once : type, id);
        if (action) m_AudioQueue.push_back(std::move(action));
        // Only an idle head starts: for ids {a, b} the first pass plays a, the second finds that a
        // has a source and leaves b queued.
        PlayHead();
    }
}

void AudioSequence::Pause(bool pause) {
    if (!m_AudioQueue.empty()) m_AudioQueue.front()->Pause(pause);
}

void AudioSequence::Stop() {
    // While set, an end reported by the head's Stop neither pops the queue nor starts the next
    // sound; Destroy clears it again.
    m_IsStop = true;
    if (!m_AudioQueue.empty() && m_AudioQueue.front()->GetAudioSource()) m_AudioQueue.front()->Stop();
    Destroy();
}

void AudioSequence::Destroy() {
    for (auto& action : std::exchange(m_AudioQueue, {})) Release(std::move(action));
    m_IsStop = false;
    AudioCompositeBase::Destroy();
}

void AudioSequence::OnAudioEnd(int guid) {
    if (!m_IsStop) m_AudioQueue.pop_front();
    AudioCompositeBase::OnAudioEnd(guid);
    if (!m_IsStop) PlayHead();
}

void AudioSequence::PlayHead() {
    // Heads that fail to play are dropped until one starts: if the first two of three fail, both
    // go and the third plays.
    while (!m_AudioQueue.empty() && !m_AudioQueue.front()->GetAudioSource() && !m_AudioQueue.front()->Play()) {
        Release(std::move(m_AudioQueue.front()));
        m_AudioQueue.pop_front();
    }
}

void AudioSingle::Play(const std::vector<int>& ids) {
    // An empty list becomes id 0, so the call still replaces the waiting sound and stops the
    // present one.
    const int id = ids.empty() ? 0 : ids.front();
    Owned<AudioActionBase> action = NewAudio(getAudioType(id), id);
    if (!action) return;
    // At most one sound waits: with 1001 playing, requests for 1002 and then 1003 before it ends
    // release 1002 unplayed, and 1003 follows from OnAudioEnd.
    Release(std::exchange(m_WaitPlayAudio, std::move(action)));
    if (m_NowPlayAudio) {
        m_NowPlayAudio->Stop();
    } else {
        PlayWaiting();
    }
}

void AudioSingle::Pause(bool pause) {
    if (m_NowPlayAudio) m_NowPlayAudio->Pause(pause);
}

void AudioSingle::Stop() {
    // Dropped first, or an end reported by the Stop below would make PlayWaiting start it.
    Release(std::move(m_WaitPlayAudio));
    if (m_NowPlayAudio) m_NowPlayAudio->Stop();
    Destroy();
}

void AudioSingle::Destroy() {
    Release(std::move(m_WaitPlayAudio));
    Release(std::move(m_NowPlayAudio));
    AudioCompositeBase::Destroy();
}

void AudioSingle::OnAudioEnd(int guid) {
    // Cleared before the message, so a listener that calls Play finds the slot free and its sound
    // starts at once.
    m_NowPlayAudio.Reset();
    AudioCompositeBase::OnAudioEnd(guid);
    PlayWaiting();
}

void AudioSingle::PlayWaiting() {
    if (!m_WaitPlayAudio) return;
    m_NowPlayAudio = std::move(m_WaitPlayAudio);
    if (!m_NowPlayAudio->Play()) Release(std::move(m_NowPlayAudio));
}

}  // namespace ringside::GameFramework
