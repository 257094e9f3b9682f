/*
 * Enciphers and deciphers byte strings with the XXTEA block cipher. Bytes are packed into 32-bit
 * words, mixed in rounds with a four-word key and unpacked again. Enciphering appends the byte
 * length as a last word, which deciphering uses to drop the padding and to reject data that does
 * not fit.
 */
#include "data/files/XXTEAHelper.h"

#include <bit>
#include <cstring>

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

Word Rounds(std::size_t words) {
    // Fewer words get more rounds: 2 words get 32, and from 53 words on it is 6. Callers return
    // early below 2 words, so the divisor is never 0.
    return static_cast<Word>(6 + 52 / words);
}

/// What a round adds to a word, from the word before it (z) and the one after it (y).
Word Mix(Word z, Word y, Word sum, Word key) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key ^ z));
}

Words KeyWords(std::string_view key) {
    std::string utf16;
    // Each key byte becomes two, low byte first, so eight characters fill the four key words.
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
    // Even one byte enciphers to two words, its data and its length, so four bytes or fewer cannot
    // be valid.
    if (data.size() <= kWordBytes) return std::nullopt;
    return ToByteArray(Decrypt(ToUInt32Array(data, false), KeyWords(key)), true);
}

// The neighbours are carried from one word to the next, as every save of a step goes through here.
Words XXTEAHelper::Encrypt(Words v, Words k) {
    const std::size_t n = v.size();
    if (n < 2) return v;
    // The index (p & 3) ^ e runs from 0 to 3, so a shorter key is filled up with zeros and a
    // longer one cut.
    k.resize(kKeyWords);
    Word z = v[n - 1];
    for (Word round = 1, rounds = Rounds(n); round <= rounds; ++round) {
        const Word sum = round * kDelta;
        const Word e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < n; ++p) {
            const Word y = v[p + 1 == n ? 0 : p + 1];
            z = v[p] += Mix(z, y, sum, k[(p & 3) ^ e]);
        }
    }
    return v;
}

Words XXTEAHelper::Decrypt(Words v, Words k) {
    const std::size_t n = v.size();
    if (n < 2) return v;
    k.resize(kKeyWords);
    Word y = v[0];
    // Rounds and words run backwards from Encrypt, so each step subtracts exactly what was added,
    // computed from the same neighbours.
    for (Word round = Rounds(n); round > 0; --round) {
        const Word sum = round * kDelta;
        const Word e = (sum >> 2) & 3;
        for (std::size_t p = n; p-- > 0;) {
            const Word z = v[p == 0 ? n - 1 : p - 1];
            y = v[p] -= Mix(z, y, sum, k[(p & 3) ^ e]);
        }
    }
    return v;
}

Words XXTEAHelper::ToUInt32Array(std::string_view data, bool includeLength) {
    Words words(WordsFor(data.size()) + (includeLength ? 1 : 0));
    if constexpr (std::endian::native == std::endian::little) {
        if (!data.empty()) std::memcpy(words.data(), data.data(), data.size());
    } else {
        for (std::size_t i = 0; i < data.size(); ++i) {
            words[i / kWordBytes] |= Word{static_cast<unsigned char>(data[i])} << (8 * (i % kWordBytes));
        }
    }
    if (includeLength) words.back() = static_cast<Word>(data.size());
    return words;
}

std::optional<std::string> XXTEAHelper::ToByteArray(const Words& data, bool includeLength) {
    // The length must need exactly the words before it: 5 bytes need 2, so 3 in all. A wrong key
    // or damaged data usually fails here.
    if (includeLength && (data.empty() || WordsFor(data.back()) != data.size() - 1)) return std::nullopt;
    std::string bytes(includeLength ? data.back() : data.size() * kWordBytes, '\0');
    // The copy gives the same bytes as the shifts below, so the format does not depend on the
    // machine's byte order.
    if constexpr (std::endian::native == std::endian::little) {
        if (!bytes.empty()) std::memcpy(bytes.data(), data.data(), bytes.size());
    } else {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(data[i / kWordBytes] >> (8 * (i % kWordBytes)));
    }
    return bytes;
}

}  // namespace ringside::Tools
