#pragma once

#include "framework/audio/AudioActions.h"

#include <deque>
#include <map>

namespace ringside::GameFramework {

/// Owns actions and decides how several requests for sounds combine.
class AudioCompositeBase : public Object {
public:
    AudioCompositeBase(Node& root, int nodeId, const std::string& namePrefix);

    int GetNodeId() const { return s_NodeId; }

    virtual void Play(const std::vector<int>& ids) = 0;
    virtual void Pause(bool pause) = 0;
    /// Stops all its sounds and destroys the node, which cuts fades short.
    virtual void Stop() = 0;
    /// Releases its actions without reporting their ends.
    virtual void Destroy();

protected:
    static AudioActionType getAudioType(int audioId);
    /// Null for a kind that does not exist.
    Owned<AudioActionBase> NewAudio(AudioActionType ptype, int audioId);
    static void Release(Owned<AudioActionBase> action);

    /// Overrides call this where listeners are to hear of the end.
    virtual void OnAudioEnd(int guid);

private:
    void OnAudioStart(int guid);

    int s_NodeId;
    Handle<Node> s_AudioRoot;
};

/// Plays every sound at once.
class AudioParallel final : public AudioCompositeBase {
public:
    AudioParallel(Node& root, int nodeId) : AudioCompositeBase(root, nodeId, "parallel_") {}

    void Play(const std::vector<int>& ids) override;
    void Pause(bool pause) override;
    void Stop() override;
    void Destroy() override;

private:
    void OnAudioEnd(int guid) override;

    std::map<int, Owned<AudioActionBase>> m_AudioDic;
};

/// Plays sounds one after another.
class AudioSequence final : public AudioCompositeBase {
public:
    AudioSequence(Node& root, int nodeId) : AudioCompositeBase(root, nodeId, "sequence_") {}

    void Play(const std::vector<int>& ids) override;
    void Pause(bool pause) override;
    void Stop() override;
    void Destroy() override;

private:
    void OnAudioEnd(int guid) override;
    void PlayHead();

    /// The head is the one playing.
    std::deque<Owned<AudioActionBase>> m_AudioQueue;
    bool m_IsStop = false;
};

/// Plays one sound at a time; a new one waits for the old one to fade away.
class AudioSingle final : public AudioCompositeBase {
public:
    AudioSingle(Node& root, int nodeId) : AudioCompositeBase(root, nodeId, "single_") {}

    void Play(const std::vector<int>& ids) override;
    void Pause(bool pause) override;
    void Stop() override;
    void Destroy() override;

private:
    void OnAudioEnd(int guid) override;
    void PlayWaiting();

    Owned<AudioActionBase> m_NowPlayAudio;
    Owned<AudioActionBase> m_WaitPlayAudio;
};

}  // namespace ringside::GameFramework
