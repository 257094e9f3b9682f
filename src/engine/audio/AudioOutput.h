#pragma once

#include "engine/audio/AudioClip.h"

namespace ringside {

/// Makes sources heard. The platform provides one to the Runtime; without it the game is silent and plays the same.
class AudioOutput {
public:
    /// One playing of a clip. Calls about a voice that has ended, or about kNoVoice, are ignored.
    using Voice = int;
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioOutput() = default;

    /// Gives kNoVoice when the clip will not be heard.
    virtual Voice Start(const AudioClip& clip, double fromSeconds, bool loop, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    /// Tells where a looping voice should be by now, since the device's clock drifts from the game's.
    virtual void Align(Voice voice, double seconds) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace ringside
