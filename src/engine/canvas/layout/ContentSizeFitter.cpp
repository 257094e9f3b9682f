/*
 * Sets each chosen axis of its node to the preferred size, unless the parent's layout group
 * controls that axis, and keeps the current size on the other.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

#include "engine/canvas/layout/LayoutGroups.h"

namespace ringside {

void ContentSizeFitter::SetAxes(bool horizontal, bool vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    // Only queues the controller; the size changes when `UpdateLayout` next runs.
    SetDirty();
}

void ContentSizeFitter::Arrange() {
    RectTransform& rect = GetRectTransform();
    const Node* parent = GetNode().Parent();
    const auto* group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    // The parent's group has the last word.
    const auto isFree = [&](int axis) { return !group || !group->Controls(rect, axis); };

    const Vector2 preferred = PreferredSizeOf(rect);
    Resize(rect, {m_horizontal && isFree(0) ? preferred.x : rect.Size().x,
                  m_vertical && isFree(1) ? preferred.y : rect.Size().y});
}

}  // namespace ringside
