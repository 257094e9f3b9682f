#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace ringside {

/// Draws an outline around the models at and below its node: a constant one, or a glow that runs through a gradient.
class Highlighter final : public Component {
public:
    Color constantColor{1, 0.85f, 0.1f, 1};
    Color glowFrom{1, 0.92f, 0.02f, 1};
    Color glowTo{1, 0.92f, 0.02f, 0};
    float glowDuration = 1;
    bool glowLoops = false;

    void SetConstant(bool on) { m_constant = on; }

    /// Starts from the beginning, even while it runs.
    void StartGlow();
    void StopGlow() { m_glowStart.reset(); }
    bool IsGlowing() const { return GlowProgress().has_value(); }

    /// The outline's colour now; transparent when there is none.
    Color Outline() const;
    /// How much of that colour washes over the models: a glow begins with a flash.
    float Flash() const;

private:
    std::optional<float> GlowProgress() const;

    bool m_constant = false;
    std::optional<double> m_glowStart;

    RINGSIDE_FIELDS(Highlighter, (Component), constantColor, glowFrom, glowTo, glowDuration, glowLoops, m_constant)
};

}  // namespace ringside
