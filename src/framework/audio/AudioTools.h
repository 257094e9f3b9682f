#pragma once

#include "engine/audio/AudioSource.h"

namespace ringside::GameFramework::AudioTools {

/// A source on a new child of `root`; null without a root.
Handle<AudioSource> CreateAudioSource(const Handle<Node>& root, const std::string& name);
/// Silences the source and destroys its node.
void DestroyAudioSource(const Handle<AudioSource>& source);

}  // namespace ringside::GameFramework::AudioTools
