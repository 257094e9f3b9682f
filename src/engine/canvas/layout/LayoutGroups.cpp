/*
 * Computes where the children of a layout node go, in a line or in a grid. Each pass gathers the
 * items afresh, works out sizes within the padded area and hands one rectangle per item to Put,
 * which writes it to the child. PreferredSize measures the same items without moving them. Y grows
 * upwards, so filling from the top counts down from max.y.
 */
#include "engine/canvas/layout/LayoutGroups.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutElement.h"

#include <algorithm>

namespace ringside {
namespace {

// Rounds up: 7 items in lines of 3 give (7 + 2) / 3 = 3.
int DivideUp(int count, int share) {
    return (count + share - 1) / share;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : GetNode().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && IsItem(*rect)) items.push_back(rect);
    }
    return items;
}

bool LayoutGroup::IsItem(const RectTransform& child) {
    const auto* element = child.GetNode().GetComponent<LayoutElement>();
    return child.GetNode().ActiveSelf() && !(element && element->IgnoreLayout());
}

void LayoutGroup::Put(RectTransform& child, const Rect& place) {
    Resize(child, place.Size());
    Node& node = child.GetNode();
    // A node's position is that of its pivot: a place from x = 10, 40 wide, with pivot 0.5 gives x
    // = 30.
    node.SetLocalPosition({place.min + place.Size() * child.Pivot(), node.LocalPosition().z});
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    const auto items = Items();
    const int across = 1 - m_axis;
    Vector2 size{};
    for (const RectTransform* item : items) {
        const Vector2 wanted = WantedSize(*item);
        size[m_axis] += wanted[m_axis];
        size[across] = std::max(size[across], wanted[across]);
    }
    size[m_axis] += Gaps(items.size());
    return size + m_padding.Sum();
}

bool LinearLayoutGroup::Controls(const RectTransform& child, int axis) const {
    // A label in a row has its width set even with m_controlWidth off, since ShareRoom may have to
    // narrow it.
    return IsItem(child) && (axis == 0 ? m_controlWidth || GivesWay(child) : m_controlHeight);
}

bool LinearLayoutGroup::GivesWay(const RectTransform& child) const {
    return m_axis == 0 && child.GetNode().GetComponent<Text>();
}

Vector2 LinearLayoutGroup::WantedSize(const RectTransform& child) const {
    const bool width = Controls(child, 0);
    const bool height = Controls(child, 1);
    const Vector2 preferred = width || height ? PreferredSizeOf(child) : Vector2{};
    return {width ? preferred.x : child.Size().x, height ? preferred.y : child.Size().y};
}

std::vector<Vector2> LinearLayoutGroup::ShareRoom(const std::vector<RectTransform*>& items, Vector2 room) const {
    const int across = 1 - m_axis;
    std::vector<Vector2> sizes;
    // Becomes the length by which the line overflows once the item sizes are added.
    float excess = Gaps(items.size()) - room[m_axis];
    float yielding = 0;
    for (const RectTransform* item : items) {
        Vector2& size = sizes.emplace_back(WantedSize(*item));
        if (Controls(*item, across)) size[across] = room[across];
        excess += size[m_axis];
        if (GivesWay(*item)) yielding += size.x;
    }
    // Labels shrink only if that alone can absorb the overflow; otherwise the line runs over. With
    // room 100, labels of 60 and 40 and another item of 30, excess is 30 and yielding 100, so the
    // labels become 42 and 28.
    if (excess <= 0 || excess >= yielding) return sizes;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (GivesWay(*items[i])) sizes[i].x *= 1 - excess / yielding;
    }
    return sizes;
}

void LinearLayoutGroup::Arrange() {
    const auto items = Items();
    if (items.empty()) return;
    const Rect room = m_padding.Shrink(Area());
    const std::vector<Vector2> sizes = ShareRoom(items, room.Size());

    Vector2 whole = room.Size();
    whole[m_axis] = Gaps(items.size());
    for (const Vector2 size : sizes) whole[m_axis] += size[m_axis];
    // Expanding widens the slots, not the items: room 100 with items of 20 and 40 and a spacing of
    // 10 leaves 30, making slots of 35 and 55.
    const float spare = m_expand ? std::max(room.Size()[m_axis] - whole[m_axis], 0.f) : 0;
    whole[m_axis] += spare;

    // Each item gets a slot, cut from the left or the top of what is left of the line.
    Rect rest = m_childAlignment.Place(whole, room);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float length = sizes[i][m_axis] + spare / static_cast<float>(items.size());
        Rect slot = rest;
        if (m_axis == 0) {
            slot.max.x = slot.min.x + length;
            rest.min.x = slot.max.x + m_spacing;
        } else {
            slot.min.y = slot.max.y - length;
            rest.max.y = slot.min.y - m_spacing;
        }
        Put(*items[i], m_childAlignment.Place(sizes[i], slot));
    }
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    m_cellSize = size;
    InvalidateLayout(GetNode());
}

void GridLayoutGroup::SetStartAxis(GridAxis axis) {
    m_startAxis = axis;
    InvalidateLayout(GetNode());
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    m_constraint = constraint;
    m_constraintCount = count;
    InvalidateLayout(GetNode());
}

Vector2 GridLayoutGroup::PreferredSize() const {
    return SizeOf(CellsFor(static_cast<int>(Items().size()))) + m_padding.Sum();
}

GridLayoutGroup::Cells GridLayoutGroup::CellsFor(int items) const {
    // std::clamp below needs an upper bound of at least 1.
    if (items == 0) return {};
    int count = m_constraintCount;
    if (m_constraint == GridConstraint::Flexible) {
        // One spacing is added because the last column has no gap after it: 320 of room, cells of
        // 100 and a spacing of 10 give 330 / 110 = 3.
        const float room = m_padding.Shrink(Area()).Size().x + m_spacing.x;
        count = static_cast<int>(room / std::max(m_cellSize.x + m_spacing.x, 1.f));
    }
    count = std::clamp(count, 1, items);
    return m_constraint == GridConstraint::Rows ? Cells{DivideUp(items, count), count}
                                                : Cells{count, DivideUp(items, count)};
}

Vector2 GridLayoutGroup::SizeOf(Cells cells) const {
    return glm::max(Vector2{cells.columns, cells.rows} * (m_cellSize + m_spacing) - m_spacing, Vector2{0});
}

void GridLayoutGroup::Arrange() {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const Cells cells = CellsFor(count);
    const Rect grid = m_childAlignment.Place(SizeOf(cells), m_padding.Shrink(Area()));
    for (int i = 0; i < count; ++i) {
        // Item 4 of a grid with 3 columns and 2 rows lands in column 1, row 1 along the horizontal
        // axis, and in column 2, row 0 along the vertical.
        const Vector2 cell = m_startAxis == GridAxis::Horizontal ? Vector2{i % cells.columns, i / cells.columns}
                                                                 : Vector2{i / cells.rows, i % cells.rows};
        const Vector2 offset = cell * (m_cellSize + m_spacing);
        const Vector2 corner{grid.min.x + offset.x, grid.max.y - offset.y - m_cellSize.y};
        Put(*items[i], {corner, corner + m_cellSize});
    }
}

}  // namespace ringside
