/*
 * Finds a WAV resource and works out how long it plays without keeping its samples. LoadAudioClip
 * resolves the path, ReadLength takes the length from the chunk headers, and a clip that loaded is
 * shared through one cache, so it is not parsed again. ParseField puts the same lookup behind
 * template fields.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Fields.h"
#include "engine/core/Runtime.h"

#include <fstream>
#include <sstream>

namespace ringside {
namespace {

constexpr std::string_view kExtension = ".wav";

struct ClipCache {
    std::map<std::string, AudioClipRef> clips;
};

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), std::ssize(tag));
    return tag;
}

std::uint32_t ReadNumber(std::istream& in) {
    std::uint32_t number = 0;
    // The lowest byte comes first: the bytes 0x10 0x02 0x00 0x00 give 0x210, or 528.
    for (int shift = 0; shift < 32; shift += 8) number |= static_cast<std::uint32_t>(in.get() & 0xFF) << shift;
    return number;
}

/// Walks the chunks of a WAV file as far as its samples; 0 when it is not one.
double ReadLength(std::istream&& in) {
    constexpr int kByteRateOffset = 8;
    if (ReadTag(in) != "RIFF") return 0;
    ReadNumber(in);
    if (ReadTag(in) != "WAVE") return 0;

    std::uint32_t bytesPerSecond = 0;
    while (in) {
        const std::string tag = ReadTag(in);
        const std::uint32_t size = ReadNumber(in);
        // 352800 bytes at 176400 a second last 2 seconds. A data chunk that comes before the
        // format chunk gives 0.
        if (tag == "data") return in && bytesPerSecond > 0 ? static_cast<double>(size) / bytesPerSecond : 0;
        // Chunks are padded to an even size, so 5 bytes take up 6. This is worked out before the
        // format is read, which moves the stream.
        const std::streampos next = in.tellg() + std::streamoff{size} + std::streamoff{size % 2};
        if (tag == "fmt ") bytesPerSecond = ReadNumber(in.ignore(kByteRateOffset));
        in.seekg(next);
    }
    return 0;
}

}  // namespace

AudioClipRef LoadAudioClip(std::string_view path) {
    if (!Resources().Has(path, kExtension)) return nullptr;
    AudioClipRef& cached = Shared<ClipCache>().clips[ResourceKey(path)];
    if (cached) return cached;

    AudioClip clip{.path = std::string(path), .file = Resources().FileOf(path, kExtension)};
    clip.length = clip.file.empty() ? ReadLength(std::istringstream(Resources().Read(path, kExtension).value_or("")))
                                    : ReadLength(std::ifstream(clip.file, std::ios::binary));
    // A failed load leaves the entry null, so the next call tries again.
    if (clip.length > 0) cached = std::make_shared<AudioClip>(std::move(clip));
    return cached;
}

void ParseField(std::string_view text, AudioClipRef& clip) {
    clip = LoadAudioClip(text);
    if (!clip) RejectField(text, "the path of a sound");
}

}  // namespace ringside
