#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerEvents.h"

namespace ringside {

/// A control. It darkens while it is pressed, and its images are grey while it cannot be used.
class Selectable : public CanvasElement, public IPressHandler, public IHoverHandler {
public:
    /// Its own setting.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Whether it can be used: it runs, and neither its own setting nor a canvas group above it says no.
    bool IsInteractable() const;
    bool IsPressed() const { return m_held && m_underFinger && m_interactable; }

    void Affect(Placement& placement) const override;
    std::optional<Rect> HitArea() const override { return Area(); }

    void OnPointerDown(const PointerEventData&) override { m_held = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { m_held = false; }
    void OnPointerEnter(const PointerEventData&) override { m_underFinger = true; }
    void OnPointerExit(const PointerEventData&) override { m_underFinger = false; }

protected:
    void OnDisable() override { m_held = m_underFinger = false; }

private:
    bool m_interactable = true;
    bool m_transition = true;
    bool m_held = false;
    bool m_underFinger = false;

    RINGSIDE_FIELDS(Selectable, (CanvasElement), m_interactable, m_transition)
};

}  // namespace ringside
