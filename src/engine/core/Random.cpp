/*
 * Advances a 64-bit state by a fixed step and mixes it into the bits that the other draws are
 * derived from.
 */
#include "engine/core/Random.h"

namespace ringside {

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Next(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

double Random::NextDouble() {
    // The top 53 bits just fill a double's precision, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(NextDouble());
}

}  // namespace ringside
