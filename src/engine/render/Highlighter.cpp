/*
 * Works out outline and flash from the time since the glow began, so nothing has to be updated
 * each frame.
 */
#include "engine/render/Highlighter.h"

#include "engine/core/Time.h"

#include <cmath>

namespace ringside {
namespace {

constexpr float kFlashStrength = 0.4f;
/// The share of a glow over which its flash dies away.
constexpr float kFlashLength = 0.35f;

}  // namespace

void Highlighter::StartGlow() {
    m_glowStart = Time::Now();
}

Color Highlighter::Outline() const {
    if (const auto progress = GlowProgress()) return Lerp(glowFrom, glowTo, *progress);
    return m_constant ? constantColor : constantColor.WithAlpha(0);
}

float Highlighter::Flash() const {
    // Without a glow the progress counts as 1, which clamps to no flash. At progress 0.175 half
    // the strength is left, 0.2.
    return kFlashStrength * Clamp01(1 - GlowProgress().value_or(1) / kFlashLength);
}

std::optional<float> Highlighter::GlowProgress() const {
    if (!m_glowStart || glowDuration <= 0) return std::nullopt;
    const double rounds = (Time::Now() - *m_glowStart) / glowDuration;
    if (rounds >= 1 && !glowLoops) return std::nullopt;
    // A loop starts over each round: 2.25 becomes 0.25.
    return static_cast<float>(std::fmod(rounds, 1));
}

}  // namespace ringside
