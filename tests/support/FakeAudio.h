/*
 * Lets tests check sound without a device. Start logs each request and returns a voice, and later
 * calls on that voice change its log entry, so a test reads the outcome from `played`. The helper
 * below builds clips small enough to write in code.
 */
#pragma once

#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioOutput.h"

#include <vector>

namespace ringside {

/// An output that remembers what it was asked to play.
class FakeAudioOutput final : public AudioOutput {
public:
    struct Played {
        std::string path;
        double from = 0;
        bool loop = false;
        float volume = 0;
        bool paused = false;
        bool stopped = false;
    };

    Voice Start(const AudioClip& clip, double from, bool loop, float volume) override {
        played.push_back({clip.path, from, loop, volume});
        // A voice is the entry's index plus one: the first Start returns 1 and stands for
        // played[0].
        return static_cast<Voice>(played.size());
    }
    void SetVolume(Voice voice, float volume) override { Of(voice).volume = volume; }
    void SetPaused(Voice voice, bool paused) override { Of(voice).paused = paused; }
    void Align(Voice, double) override {}
    void Stop(Voice voice) override { Of(voice).stopped = true; }

    std::vector<Played> played;

private:
    // Calls on kNoVoice land in a spare entry and leave `played` as it was; at() throws on a voice
    // that was never started.
    Played& Of(Voice voice) { return voice == kNoVoice ? m_nowhere : played.at(voice - 1); }

    Played m_nowhere;
};

/// Adds a WAV resource of whole seconds, at one sample a second.
inline void AddSilentClip(const std::string& path, char seconds) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain C string would end.
    const std::string format = "fmt \x10\0\0\0\1\0\1\0\1\0\0\0\1\0\0\0\1\0\x08\0"s;
    // Being a char, `seconds` is appended as one byte of the data length: 5 gives a length of 5
    // and five sample bytes.
    Resources().Add(path + ".wav",
                    "RIFF\0\0\0\0WAVE"s + format + "data" + seconds + "\0\0\0"s + std::string(seconds, '\x80'));
}

}  // namespace ringside
