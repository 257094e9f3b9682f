#pragma once

#include "engine/canvas/CanvasElement.h"

namespace ringside {

/// Fades all below it, or lets the pointer pass through it.
class CanvasGroup final : public CanvasElement {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    void Affect(Placement& placement) const override;

private:
    /// A group needs no rectangle.
    void Awake() override {}

    float m_alpha = 1;
    bool m_ignoreParentAlpha = false;
    bool m_blocksRaycasts = true;
    bool m_interactable = true;

    RINGSIDE_FIELDS(CanvasGroup, (CanvasElement), m_alpha, m_ignoreParentAlpha, m_blocksRaycasts, m_interactable)
};

}  // namespace ringside
