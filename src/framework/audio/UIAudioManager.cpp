/*
 * Keeps one composite of each kind and hands it the requests for that kind. The composites belong
 * to AudioManager and only handles are held here, so StopAll has the manager destroy them by id.
 */
#include "framework/audio/UIAudioManager.h"

#include "engine/core/Runtime.h"
#include "framework/audio/AudioManager.h"

namespace ringside::GameFramework {

UIAudioManager& UIAudioManager::Instance() {
    return Shared<UIAudioManager>();
}

void UIAudioManager::OnInitAndroidAudios() {
    constexpr int kStreams = 16;
    NativeSoundPool& pool = Shared<NativeSoundPool>();
    pool.Create(kStreams);
    for (const AudioRow& row : Shared<AudioSetup>().rows) {
        if (row.ResPath.find("Audio/UI") == std::string::npos) continue;
        // The key lacks the extension that the file name gets. A failed load stores 0, which is
        // also the answer for an unknown path.
        m_AndroidAudioDics[row.ResPath] = pool.Load(row.ResPath + ".mp3");
    }
}

int UIAudioManager::GetAndroidAudioID(const std::string& resPath) const {
    const auto found = m_AndroidAudioDics.find(resPath);
    return found == m_AndroidAudioDics.end() ? 0 : found->second;
}

void UIAudioManager::Play(AudioCompositeType ptype, const std::vector<int>& audioId) {
    Handle<AudioCompositeBase>& node = m_NodeDic[ptype];
    if (!node) node = AudioManager::Instance().CreateNode(ptype);
    if (node) node->Play(audioId);
}

void UIAudioManager::PauseAll(bool isPause) {
    for (const auto& [type, node] : m_NodeDic) {
        if (node) node->Pause(isPause);
    }
}

void UIAudioManager::StopAll() {
    // The map is emptied first, so the next Play makes new composites.
    for (const auto& [type, node] : std::exchange(m_NodeDic, {})) {
        if (node) AudioManager::Instance().DestroyNode(node->GetNodeId());
    }
}

void UIAudioManager::Mute(bool mute) {
    AudioManager::Instance().Mute(mute);
}

void PlaySound(int audioId) {
    UIAudioManager::Instance().PlayParallel({audioId});
}

}  // namespace ringside::GameFramework
