#pragma once

#include "engine/canvas/CanvasElement.h"

namespace ringside {

/// A component that knows how large its node would like to be.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual Vector2 PreferredSize() const = 0;
};

/// A component that sizes its node or places its children. It is run again only after something changed.
class LayoutController : public CanvasElement {
public:
    /// Has it run at the end of this step.
    void SetDirty();

protected:
    virtual void Arrange() = 0;
    /// Leaves a size alone that is right but for rounding, so that layout comes to rest.
    static void Resize(RectTransform& rect, Vector2 size);

private:
    friend void UpdateLayout();

    void OnEnable() override;
    void OnChildrenChanged() override;

    bool m_dirty = false;

    RINGSIDE_FIELDS(LayoutController, (CanvasElement))
};

/// Says that the node's size, or the size it would like, has changed.
void InvalidateLayout(const Node& node);
/// Fits the screen canvases and settles all layout now, instead of at the end of the step.
void UpdateLayout();

/// What the node's LayoutElement, layout group or text asks for; otherwise the size it has.
Vector2 PreferredSizeOf(const RectTransform& rect);

}  // namespace ringside
