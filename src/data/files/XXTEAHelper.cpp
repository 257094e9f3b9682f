#include "data/files/XXTEAHelper.h"

namespace ringside::Tools {
namespace {

using Word = std::uint32_t;
using Words = XXTEAHelper::Words;

constexpr Word kDelta = 0x9E3779B9;
constexpr std::size_t kKeyWords = 4;
constexpr std::size_t kWordBytes = 4;

std::size_t WordsFor(std::size_t bytes) {
    return (bytes + kWordBytes - 1) / kWordBytes;
}

Word Rounds(const Words& v) {
    return static_cast<Word>(6 + 52 / v.size());
}

/// What a round adds to word p, from its two neighbours.
Word Mix(const Words& v, std::size_t p, Word sum, const Words& k) {
    const Word z = v[(p == 0 ? v.size() : p) - 1];
    const Word y = v[p + 1 == v.size() ? 0 : p + 1];
    const Word e = (sum >> 2) & 3;
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

Words KeyWords(std::string_view key) {
    std::string utf16;
    for (const char c : key) utf16 += {c, '\0'};
    return XXTEAHelper::ToUInt32Array(utf16, false);
}

}  // namespace

std::string XXTEAHelper::Encrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return {};
    return *ToByteArray(Encrypt(ToUInt32Array(data, true), KeyWords(key)), false);
}

std::optional<std::string> XXTEAHelper::Decrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return "";
    if (data.size() <= kWordBytes) return std::nullopt;
    return ToByteArray(Decrypt(ToUInt32Array(data, false), KeyWords(key)), true);
}

Words XXTEAHelper::Encrypt(Words v, Words k) {
    if (v.size() < 2) return v;
    k.resize(kKeyWords);
    for (Word round = 1; round <= Rounds(v); ++round) {
        for (std::size_t p = 0; p < v.size(); ++p) v[p] += Mix(v, p, round * kDelta, k);
    }
    return v;
}

Words XXTEAHelper::Decrypt(Words v, Words k) {
    if (v.size() < 2) return v;
    k.resize(kKeyWords);
    for (Word round = Rounds(v); round > 0; --round) {
        for (std::size_t p = v.size(); p-- > 0;) v[p] -= Mix(v, p, round * kDelta, k);
    }
    return v;
}

Words XXTEAHelper::ToUInt32Array(std::string_view data, bool includeLength) {
    Words words(WordsFor(data.size()));
    for (std::size_t i = 0; i < data.size(); ++i) {
        words[i / kWordBytes] |= Word{static_cast<unsigned char>(data[i])} << (8 * (i % kWordBytes));
    }
    if (includeLength) words.push_back(static_cast<Word>(data.size()));
    return words;
}

std::optional<std::string> XXTEAHelper::ToByteArray(const Words& data, bool includeLength) {
    if (includeLength && (data.empty() || WordsFor(data.back()) != data.size() - 1)) return std::nullopt;
    std::string bytes(includeLength ? data.back() : data.size() * kWordBytes, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(data[i / kWordBytes] >> (8 * (i % kWordBytes)));
    return bytes;
}

}  // namespace ringside::Tools
