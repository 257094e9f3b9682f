#pragma once

#include "engine/scene/Node.h"

namespace ringside {

/// Gives a canvas node a rectangle, hung between two anchor points of its parent's rectangle. The node's position is
/// the rectangle's pivot, so moving the node moves the rectangle and the other way round.
///
/// In a template it is written on the node itself:
///   anchor="top" (center, left, bottom-right, ..., or "x y" from 0 to 1), position="0 -420", size="760 110"
///   rect="fill" (or top, bottom, left, right, row, column: stretched along that edge or through the middle; or
///   "x0 y0 x1 y1"), where inset="left bottom right top" draws in the stretched sides and size gives the others
///   pivot="left" (as anchor; by default the centre)
class RectTransform final : public Component {
public:
    /// The rectangle in the node's own space.
    Rect GetRect() const { return {-m_pivot * m_size, (Vector2{1} - m_pivot) * m_size}; }
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size) { SetSizeDelta(m_sizeDelta + size - m_size); }

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);

    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const { return m_anchored + (Vector2{GetNode().LocalPosition()} - m_placedAt); }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger the rectangle is than the space between the anchors.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    /// The offsets of the lower left and upper right corners from their anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    static bool IsDescribedBy(const Element& node);
    void ReadPlacement(const Element& node);

private:
    void Awake() override { Place(AnchoredPosition()); }
    void OnParentChanged(bool keptWorld) override;

    Rect AnchorRect() const;
    Vector2 AnchorPoint() const;
    void Place(Vector2 anchored);

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_sizeDelta{100};
    Vector2 m_anchored{0};
    Vector2 m_placedAt{0};  // The local position that went with m_anchored.
    Vector2 m_size{0};
    Rect m_announced;  // The rectangle that the children and the other components know.

    RINGSIDE_FIELDS(RectTransform, (Component), m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta, m_anchored, m_placedAt)
};

}  // namespace ringside
