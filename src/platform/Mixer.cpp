#include "platform/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace ringside {
namespace {

// The format that the sounds are made in, so the mixer converts nothing.
constexpr int kSampleRate = 32000;
constexpr int kSpeakers = 2;
constexpr int kFrameBytes = kSpeakers * sizeof(Sint16);
constexpr int kBufferFrames = 512;

constexpr int kChannels = 16;
/// Longer clips are streamed from disk, one at a time, and take no memory.
constexpr double kLongestEffectSeconds = 10;
/// Copies of an effect that start closer together would only add up to one louder sound, and clip.
constexpr Uint64 kLeastRepeatMilliseconds = 40;
constexpr double kMostDriftSeconds = 0.2;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Plays effects from memory on a few channels, and streams the music. It takes over the opened device.
class Mixer final : public AudioOutput {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }

    ~Mixer() override {
        Mix_HaltChannel(-1);
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Start(const AudioClip& clip, double fromSeconds, bool loop, float volume) override {
        return clip.length > kLongestEffectSeconds ? StartMusic(clip, fromSeconds, loop, volume)
                                                   : StartEffect(clip, fromSeconds, loop, volume);
    }

    void SetVolume(Voice voice, float volume) override {
        if (IsMusic(voice)) Mix_VolumeMusic(ToMixerVolume(volume));
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
    }

    void SetPaused(Voice voice, bool paused) override {
        if (IsMusic(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    void Align(Voice voice, double seconds) override {
        if (!IsMusic(voice)) return;
        const double drift = std::remainder(Mix_GetMusicPosition(m_music.get()) - seconds, m_musicLength);
        if (std::abs(drift) > kMostDriftSeconds) Mix_SetMusicPosition(seconds);
    }

    void Stop(Voice voice) override {
        if (IsMusic(voice)) m_music.reset();
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    }

private:
    struct Effect {
        Chunk chunk;
        Uint64 nextStart = 0;
    };

    struct Channel {
        Voice voice = kNoVoice;
        /// The effect's samples, rearranged to begin at the starting point.
        std::vector<Uint8> shifted;
        Mix_Chunk played{};
    };

    Voice StartMusic(const AudioClip& clip, double fromSeconds, bool loop, float volume) {
        m_music.reset(Mix_LoadMUS(clip.file.c_str()));
        Mix_VolumeMusic(ToMixerVolume(volume));
        if (!m_music || Mix_FadeInMusicPos(m_music.get(), loop ? -1 : 1, 0, fromSeconds) != 0) return kNoVoice;
        m_musicLength = clip.length;
        return m_musicVoice = ++m_lastVoice;
    }

    Voice StartEffect(const AudioClip& clip, double fromSeconds, bool loop, float volume) {
        Effect& effect = m_effects[clip.file];
        if (!effect.chunk) effect.chunk.reset(Mix_LoadWAV(clip.file.c_str()));
        const int index = Mix_GroupAvailable(-1);
        const Uint64 now = SDL_GetTicks64();
        if (!effect.chunk || index < 0 || (!loop && now < effect.nextStart)) return kNoVoice;
        effect.nextStart = now + kLeastRepeatMilliseconds;

        Channel& channel = m_channels[index];
        channel.played = *effect.chunk;
        if (fromSeconds > 0) Shift(channel, fromSeconds, loop);
        Mix_Volume(index, ToMixerVolume(volume));
        if (Mix_PlayChannel(index, &channel.played, loop ? -1 : 0) < 0) return kNoVoice;
        return channel.voice = ++m_lastVoice;
    }

    /// A channel always starts at its first sample, so what is skipped moves to the end of a loop and is else left out.
    static void Shift(Channel& channel, double fromSeconds, bool loop) {
        Mix_Chunk& played = channel.played;
        const Uint32 skipped = std::min(played.alen, static_cast<Uint32>(fromSeconds * kSampleRate) * kFrameBytes);
        channel.shifted.resize(played.alen);
        std::rotate_copy(played.abuf, played.abuf + skipped, played.abuf + played.alen, channel.shifted.begin());
        played.abuf = channel.shifted.data();
        if (!loop) played.alen -= skipped;
    }

    bool IsMusic(Voice voice) const { return m_music && voice != kNoVoice && voice == m_musicVoice; }

    /// -1 when the voice has no channel, or has lost it to a later one.
    int ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(m_channels, voice, &Channel::voice);
        return voice == kNoVoice || found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
    }

    std::map<std::string, Effect> m_effects;
    std::array<Channel, kChannels> m_channels;
    Music m_music;
    double m_musicLength = 0;
    Voice m_musicVoice = kNoVoice;
    Voice m_lastVoice = kNoVoice;
};

}  // namespace

std::shared_ptr<AudioOutput> OpenMixer() {
    constexpr int kNoFormatChanges = 0;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, kNoFormatChanges) == 0) {
        return std::make_shared<Mixer>();
    }
    std::fprintf(stderr, "No sound device, so the game is silent (%s).\n", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace ringside
