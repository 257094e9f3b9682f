#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ringside {

/// What the engine knows of a sound. The samples stay on disk until an output wants them.
struct AudioClip {
    std::string path;
    std::string file;
    /// In seconds.
    double length = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// The resource `path` + ".wav"; null when it is missing or no WAV file.
AudioClipRef LoadAudioClip(std::string_view path);
/// A template names a clip by its path.
void ParseField(std::string_view text, AudioClipRef& clip);

}  // namespace ringside
