/*
 * Gives each audio source a child node of its own, so that destroying a source can take its whole
 * node without touching the others.
 */
#include "framework/audio/AudioTools.h"

#include "engine/scene/Node.h"

namespace ringside::GameFramework::AudioTools {

Handle<AudioSource> CreateAudioSource(const Handle<Node>& root, const std::string& name) {
    if (!root) return nullptr;
    return Node::Create(name, root.Get()).AddComponent<AudioSource>();
}

void DestroyAudioSource(const Handle<AudioSource>& source) {
    if (!source) return;
    source->Stop();
    Destroy(source->GetNode());
}

}  // namespace ringside::GameFramework::AudioTools
