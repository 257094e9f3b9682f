#pragma once

#include <cstdint>

namespace ringside {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t NextBits();
    /// From min up to, but not including, max; min when there is nothing between them.
    int Next(int min, int max);
    /// From 0 up to, but not including, 1.
    double NextDouble();
    float Range(float min, float max);
    /// An independent generator, seeded from this one.
    Random Fork() { return Random{NextBits()}; }

private:
    std::uint64_t m_state;
};

}  // namespace ringside
