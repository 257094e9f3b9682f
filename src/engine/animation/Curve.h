#pragma once

#include "engine/core/Fields.h"

#include <vector>

namespace ringside {

/// How a key is reached from the one before it. `Smooth` flows through keys and rests at turning points.
enum class KeyEase { Smooth, Linear, In, Out, Step };
BOOST_DESCRIBE_ENUM(KeyEase, Smooth, Linear, In, Out, Step)

struct Key {
    float time = 0;
    Vector3 value{};
    KeyEase ease = KeyEase::Smooth;
};

/// A value over time, which holds still before its first key and after its last.
class Curve {
public:
    /// Replaces a key of the same time.
    void Add(const Key& key);
    /// Leads from the last key round to the first, so that the curve repeats smoothly after `length` seconds.
    void CloseLoop(float length);

    Vector3 Sample(float time) const;

private:
    Vector3 SlopeAt(std::size_t index) const;

    std::vector<Key> m_keys;
    bool m_closed = false;
};

}  // namespace ringside
