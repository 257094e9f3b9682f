#pragma once

#include "engine/core/Math.h"

namespace ringside {

class Node;

// Screen points and rectangles are in pixels from the lower left corner.

/// The topmost node that takes the pointer at this point; null where a tap goes through to the scene.
Node* HitTest(Vector2 screenPoint);

/// The upright box around the node's rectangle; none if it is on no canvas.
std::optional<Rect> ScreenRect(const Node& node);
/// The part of that box that shows; none if the node is inactive, faded out, clipped away or off the screen.
/// Whether something covers it is a question for HitTest.
std::optional<Rect> VisibleScreenRect(const Node& node);

/// A screen point in the node's own coordinates; (0, 0) if it is on no canvas or squashed flat.
Vector2 ScreenToLocalPoint(const Node& node, Vector2 screenPoint);
Vector2 LocalToScreenPoint(const Node& node, Vector2 localPoint = {});

}  // namespace ringside
