#pragma once

#include "engine/core/Math.h"

namespace ringside {

/// How a node appears on the screen: the sum of what it and its ancestors say.
struct Placement {
    /// From the node's own coordinates to screen pixels.
    Matrix toScreen{1};
    Color tint;
    /// Higher orders are drawn over lower ones.
    int order = 0;
    bool grey = false;
    bool blocksRaycasts = true;
    /// Whether the outermost canvas stands in the scene.
    bool inScene = false;
    /// In screen pixels.
    std::optional<Rect> clip;

    Vector2 ToScreen(Vector2 local) const;
    /// None while the node is squashed flat.
    std::optional<Vector2> ToLocal(Vector2 screen) const;
    /// The upright box around a rectangle of the node, in screen pixels.
    Rect Bounds(const Rect& local) const;
    /// What the clip and the screen's edges leave of those bounds.
    std::optional<Rect> VisibleBounds(const Rect& local) const;
    bool Covers(const Rect& local, Vector2 screen) const;
    float PixelsPerUnit() const;
};

}  // namespace ringside
