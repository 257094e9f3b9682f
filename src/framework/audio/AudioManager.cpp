/*
 * Keeps the composites by id, the root node they hang from by default, and a listener for 2D
 * sound. CreateNode restores the root if it is gone, picks an id and registers the new composite,
 * while the caller gets only a handle. Composites leave the map before they are stopped or
 * destroyed, so calls that come back into the manager meanwhile no longer find them.
 */
#include "framework/audio/AudioManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "framework/log/Log.h"
#include "framework/util/RandomHelper.h"

namespace ringside::GameFramework {
namespace {

constexpr int randomMin = 1;
constexpr int randomMax = 10000;

Owned<AudioCompositeBase> MakeNode(AudioCompositeType stype, Node& root, int id) {
    switch (stype) {
        case AudioCompositeType::Parallel: return Make<AudioParallel>(root, id);
        case AudioCompositeType::Sequence: return Make<AudioSequence>(root, id);
        case AudioCompositeType::Single: return Make<AudioSingle>(root, id);
    }
    return nullptr;
}

}  // namespace

AudioManager& AudioManager::Instance() {
    return Shared<AudioManager>();
}

void AudioManager::OnCreate() {
    CreateAudioRoot();
    MoveAudioListen(AudioMode::A3D);
}

void AudioManager::Destroy() {
    ClearNode();
    DestroyAudioRoot();
    DestroyListener();
}

Handle<AudioCompositeBase> AudioManager::CreateNode(AudioCompositeType stype, Node* root) {
    // Without a root the manager starts afresh: composites still registered are stopped before a
    // new root is made.
    if (!m_AudioRoot) {
        Destroy();
        OnCreate();
    }
    std::vector<int> taken;
    for (const auto& [id, node] : m_NodeDic) taken.push_back(id);
    const int id = Util::RandomId(randomMin, randomMax, taken);

    Owned<AudioCompositeBase> node = MakeNode(stype, root ? *root : *m_AudioRoot, id);
    // Taken before the move empties node; for an unknown kind it is null and AddNode stores
    // nothing.
    const Handle<AudioCompositeBase> made = node;
    AddNode(id, std::move(node));
    return made;
}

void AudioManager::AddNode(int id, Owned<AudioCompositeBase> node) {
    if (node) m_NodeDic[id] = std::move(node);
}

void AudioManager::RemoveNode(int id) {
    if (const auto entry = m_NodeDic.extract(id)) entry.mapped()->Destroy();
}

void AudioManager::DestroyNode(int id) {
    // An unknown id extracts an empty entry and is ignored, as in RemoveNode.
    if (const auto entry = m_NodeDic.extract(id)) entry.mapped()->Stop();
}

void AudioManager::ClearNode() {
    for (const auto& [id, node] : std::exchange(m_NodeDic, {})) node->Stop();
}

void AudioManager::CreateAudioRoot() {
    if (m_AudioRoot) return;
    m_AudioRoot = Node::Create("AudioRoot");
    DontDestroyOnLoad(*m_AudioRoot);
}

void AudioManager::DestroyAudioRoot() {
    ringside::Destroy(std::exchange(m_AudioRoot, nullptr));
}

void AudioManager::CreateListener() {
    if (!m_AudioListener) m_AudioListener = Node::Create("AudioListener").AddComponent<AudioListener>();
}

void AudioManager::DestroyListener() {
    if (m_AudioListener) ringside::Destroy(m_AudioListener->GetNode());
    m_AudioListener = nullptr;
}

void AudioManager::MoveAudioListen(AudioMode mode) {
    const auto camera = Shared<AudioSetup>().uiCamera();
    if (!camera) {
        Util::Log("UIManager管理组建未找到");
        return;
    }
    // OnCreate asks for A3D, so its call ends here and makes no listener.
    if (mode != AudioMode::A2D) return;
    CreateListener();
    if (*camera) m_AudioListener->GetNode().SetParent(camera->Get(), false);
}

}  // namespace ringside::GameFramework
