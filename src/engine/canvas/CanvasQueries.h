#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <optional>

namespace ringside {

class Node;

// Screen points and rectangles are in pixels from the lower left corner.

/// The topmost node that takes the pointer at this point; null where a tap goes through to the scene.
Node* HitTest(Vector2 screenPoint);

/// The answer of HitTest for the point that the step asked about last, kept from the pointer's phase until the layout:
/// the interface and the scene's input both ask about the finger, several times a step, and each answer walks every
/// canvas. Outside a step, and from the layout on, every question walks them again.
class StepHits {
public:
    void Open();
    void Close();
    Node* At(Vector2 screenPoint);

private:
    bool m_open = false;
    std::optional<Vector2> m_point;
    Handle<Node> m_node;
    bool m_hadNode = false;
};

/// The upright box around the node's rectangle; none if it is on no canvas.
std::optional<Rect> ScreenRect(const Node& node);
/// The part of that box that shows; none if the node is inactive, faded out, clipped away or off the screen.
/// Whether something covers it is a question for HitTest.
std::optional<Rect> VisibleScreenRect(const Node& node);

/// A screen point in the node's own coordinates; (0, 0) if it is on no canvas or squashed flat.
Vector2 ScreenToLocalPoint(const Node& node, Vector2 screenPoint);
Vector2 LocalToScreenPoint(const Node& node, Vector2 localPoint = {});

}  // namespace ringside
