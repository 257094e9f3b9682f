#pragma once

#include "engine/audio/AudioOutput.h"

namespace ringside {

/// The output on the system's sound device; null, after a line on stderr, when there is none.
std::shared_ptr<AudioOutput> OpenMixer();

}  // namespace ringside
