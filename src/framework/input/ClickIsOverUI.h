#pragma once

#include "engine/canvas/CanvasQueries.h"
#include "engine/scene/Node.h"

namespace ringside::GameFramework {

/// Tells whether a tap is meant for the interface and not for the scene behind it.
struct ClickIsOverUI {
    static constexpr ClickIsOverUI Instance() { return {}; }

    bool IsPointerOverUIObject(Vector2 screenPosition) const { return HitTest(screenPosition) != nullptr; }
    /// Whether what the pointer hits belongs to that canvas.
    bool IsPointerOverUIObject(const Node& canvas, Vector2 screenPosition) const {
        const Node* hit = HitTest(screenPosition);
        return hit && hit->IsChildOf(canvas);
    }
};

}  // namespace ringside::GameFramework
