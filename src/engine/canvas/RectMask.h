#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sides.h"
#include "engine/canvas/drawing/Placement.h"

namespace ringside {

/// Clips all below it to its rectangle, for drawing and for the pointer.
class RectMask final : public CanvasElement {
public:
    void Affect(Placement& placement) const override {
        const Rect bounds = placement.Bounds(Area());
        placement.clip = Intersection(bounds, placement.clip.value_or(bounds));
    }
};

}  // namespace ringside
