/*
 * Keeps keys sorted by time, no two at the same time, and interpolates between the two around the
 * time asked for. Slopes are worked out from neighbouring keys at each sample, so adding a key
 * leaves nothing to refresh. Sample and CloseLoop need at least one key.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace ringside {
namespace {

/// The harmonic mean, which keeps a curve from swinging past its keys.
float SharedSlope(float before, float after) {
    // Slopes 1 and 3 give 1.5. Opposite signs or a flat side give 0, which also avoids dividing by
    // zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vector3 SlopeBetween(const Key& from, const Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

Vector3 Hermite(Vector3 from, Vector3 fromSlope, Vector3 to, Vector3 toSlope, float t) {
    // Slopes are per whole span, not per second. Their term vanishes at t = 0 and t = 1, so both
    // keys are met exactly.
    return Lerp(from, to, t * t * (3 - 2 * t)) + (fromSlope * (1 - t) - toSlope * t) * (t * (1 - t));
}

}  // namespace

void Curve::Add(const Key& key) {
    const auto place = std::ranges::lower_bound(m_keys, key.time, {}, &Key::time);
    if (place != m_keys.end() && place->time == key.time) {
        *place = key;
    } else {
        m_keys.insert(place, key);
    }
}

void Curve::CloseLoop(float length) {
    const Key first = m_keys.front();
    const Key last = m_keys.back();
    // A curve with its own keys at both ends, such as a full turn, is left as written.
    if (last.time - first.time >= length) return;
    // With length 2 and keys at 0.5 and 1.5, the copies land at 2.5 and -0.5, so keys surround the
    // whole pass.
    Add({first.time + length, first.value, first.ease});
    Add({last.time - length, last.value, last.ease});
    m_closed = true;
}

Vector3 Curve::SlopeAt(std::size_t index) const {
    const std::size_t last = m_keys.size() - 1;
    // In a closed curve the outer keys are copies. The first stands for the real last key at `last
    // - 1`, the last for the real first key at 1, and sharing their slopes keeps the seam smooth.
    if (index == 0) return m_closed ? SlopeAt(last - 1) : Vector3{0};
    if (index == last) return m_closed ? SlopeAt(1) : Vector3{0};

    const Vector3 before = SlopeBetween(m_keys[index - 1], m_keys[index]);
    const Vector3 after = SlopeBetween(m_keys[index], m_keys[index + 1]);
    return {SharedSlope(before.x, after.x), SharedSlope(before.y, after.y), SharedSlope(before.z, after.z)};
}

Vector3 Curve::Sample(float time) const {
    // The first key later than `time`. At a key's own time that key is `from`, so a Step value
    // takes hold right there.
    const std::size_t next = std::ranges::upper_bound(m_keys, time, {}, &Key::time) - m_keys.begin();
    if (next == 0) return m_keys.front().value;
    if (next == m_keys.size()) return m_keys.back().value;

    const Key& from = m_keys[next - 1];
    const Key& to = m_keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    switch (to.ease) {
        case KeyEase::Linear: return Lerp(from.value, to.value, t);
        case KeyEase::In: return Lerp(from.value, to.value, t * t);
        case KeyEase::Out: return Lerp(from.value, to.value, t * (2 - t));
        case KeyEase::Step: return from.value;
        case KeyEase::Smooth: break;
    }
    return Hermite(from.value, SlopeAt(next - 1) * span, to.value, SlopeAt(next) * span, t);
}

}  // namespace ringside
