#pragma once

#include "framework/audio/AudioComposites.h"

namespace ringside::GameFramework {

/// Keeps the node under which all sources live across scenes, and the composites by id.
class AudioManager {
public:
    static AudioManager& Instance();

    void OnCreate();
    void Destroy();

    /// Below the audio root unless another is given. Null for a kind that does not exist.
    Handle<AudioCompositeBase> CreateNode(AudioCompositeType stype, Node* root = nullptr);
    void AddNode(int id, Owned<AudioCompositeBase> node);
    /// Drops the node without reporting the ends of its sounds.
    void RemoveNode(int id);
    void DestroyNode(int id);
    void ClearNode();
    int NodeCount() const { return static_cast<int>(m_NodeDic.size()); }

    void CreateAudioRoot();
    void DestroyAudioRoot();
    void CreateListener();
    void DestroyListener();
    /// In 2D the sounds are heard from the interface's camera, in 3D by the scene's own listener.
    void MoveAudioListen(AudioMode mode);
    void Mute(bool mute) { AudioListener::SetVolume(mute ? 0 : 1); }

private:
    Handle<Node> m_AudioRoot;
    Handle<AudioListener> m_AudioListener;
    std::map<int, Owned<AudioCompositeBase>> m_NodeDic;
};

}  // namespace ringside::GameFramework
