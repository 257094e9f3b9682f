#pragma once

#include "engine/canvas/Sides.h"
#include "engine/canvas/layout/Layout.h"

namespace ringside {

/// Places the active children of its node. Their anchors stay as they are.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    /// Whether it sets that child's width (axis 0) or height (axis 1).
    virtual bool Controls(const RectTransform& child, int axis) const = 0;

protected:
    std::vector<RectTransform*> Items() const;
    static bool IsItem(const RectTransform& child);
    static void Put(RectTransform& child, const Rect& place);

    Sides m_padding;
    Alignment m_childAlignment;

private:
    RINGSIDE_FIELDS(LayoutGroup, (LayoutController), m_padding, m_childAlignment)
};

/// Lines its children up, from the left or from the top.
class LinearLayoutGroup : public LayoutGroup {
public:
    Vector2 PreferredSize() const override;
    bool Controls(const RectTransform& child, int axis) const override;

protected:
    explicit LinearLayoutGroup(int axis) : m_axis(axis) {}

private:
    void Arrange() override;
    /// Whether the child is a label in a row, which is as wide as its text.
    bool GivesWay(const RectTransform& child) const;
    Vector2 WantedSize(const RectTransform& child) const;
    /// The sizes of the items, given the room inside the padding.
    std::vector<Vector2> ShareRoom(const std::vector<RectTransform*>& items, Vector2 room) const;
    float Gaps(std::size_t items) const { return items > 1 ? m_spacing * static_cast<float>(items - 1) : 0; }

    int m_axis;
    float m_spacing = 0;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
    bool m_expand = false;

    RINGSIDE_FIELDS(LinearLayoutGroup, (LayoutGroup), m_spacing, m_controlWidth, m_controlHeight, m_expand)
};

/// A row.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

enum class GridAxis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(GridAxis, Horizontal, Vertical)

/// What a grid keeps fixed; a flexible one has as many columns as fit.
enum class GridConstraint { Flexible, Columns, Rows };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, Columns, Rows)

/// Puts its children into cells of one size, from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return m_spacing; }
    void SetStartAxis(GridAxis axis);
    void SetConstraint(GridConstraint constraint, int count);

    Vector2 PreferredSize() const override;
    bool Controls(const RectTransform& child, int /*axis*/) const override { return IsItem(child); }

private:
    struct Cells {
        int columns = 0;
        int rows = 0;
    };

    void Arrange() override;
    Cells CellsFor(int items) const;
    Vector2 SizeOf(Cells cells) const;

    Vector2 m_cellSize{100};
    Vector2 m_spacing{0};
    GridAxis m_startAxis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;

    RINGSIDE_FIELDS(GridLayoutGroup, (LayoutGroup), m_cellSize, m_spacing, m_startAxis, m_constraint, m_constraintCount)
};

}  // namespace ringside
