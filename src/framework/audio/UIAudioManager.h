#pragma once

#include "framework/audio/AudioDefine.h"
#include "framework/audio/AudioSetup.h"

#include <map>

namespace ringside::GameFramework {

class AudioCompositeBase;

/// The one entry through which the game plays sounds: effects in parallel, music singly.
class UIAudioManager {
public:
    static UIAudioManager& Instance();

    /// Registers the interface sounds with the native pool.
    void OnInitAndroidAudios();
    /// The pool's id of a sound's file; 0 when it is not registered.
    int GetAndroidAudioID(const std::string& resPath) const;

    void Play(AudioCompositeType ptype, const std::vector<int>& audioId);
    void PlayParallel(const std::vector<int>& audioId) { Play(AudioCompositeType::Parallel, audioId); }
    void PlaySequence(const std::vector<int>& audioId) { Play(AudioCompositeType::Sequence, audioId); }
    void PlaySingle(const std::vector<int>& audioId) { Play(AudioCompositeType::Single, audioId); }

    /// Applies to the sounds under way, not to later ones.
    void PauseAll(bool isPause);
    void StopAll();
    void Mute(bool mute);
    void DestroyNode() { StopAll(); }
    void Destroy() { StopAll(); }

private:
    /// One node of each kind, made on first use.
    std::map<AudioCompositeType, Handle<AudioCompositeBase>> m_NodeDic;
    std::map<std::string, int> m_AndroidAudioDics;
};

/// Plays an effect over whatever else is sounding.
void PlaySound(int audioId);

}  // namespace ringside::GameFramework
