#pragma once

#include "engine/canvas/RectTransform.h"

namespace ringside {

class Painter;
struct Placement;

/// A component that has a say in how its node, and what lies below it, is drawn and hit.
class CanvasElement : public Component {
public:
    CanvasElement* AsCanvasElement() final { return this; }
    RectTransform& GetRectTransform() const;
    /// The node's rectangle in its own coordinates.
    Rect Area() const { return GetRectTransform().GetRect(); }

    /// Changes how its node and all below it appear.
    virtual void Affect(Placement& /*placement*/) const {}
    virtual void Paint(Painter& /*painter*/) {}
    /// The rectangle, in the node's coordinates, that takes the pointer.
    virtual std::optional<Rect> HitArea() const { return std::nullopt; }

protected:
    /// Gives the node a rectangle if it has none. An override calls this first.
    void Awake() override;

private:
    mutable Handle<RectTransform> m_rect;

    RINGSIDE_FIELDS(CanvasElement, (Component))
};

}  // namespace ringside
