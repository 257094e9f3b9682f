/*
 * Works out a node's rectangle from its parent's rectangle, its anchors and its own offsets. The
 * setters end in Place, which moves the node and passes a changed rectangle on to the child
 * rectangles, the awake components and the layout. ReadPlacement only fills the fields, so they
 * take effect when Place next runs, as it does in Awake.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/assets/Element.h"
#include "engine/canvas/Sides.h"
#include "engine/canvas/layout/Layout.h"

namespace ringside {
namespace {

constexpr std::pair<std::string_view, Vector4> kSpans[] = {
    {"fill", {0, 0, 1, 1}},  {"top", {0, 1, 1, 1}},       {"bottom", {0, 0, 1, 0}},       {"left", {0, 0, 0, 1}},
    {"right", {1, 0, 1, 1}}, {"row", {0, 0.5f, 1, 0.5f}}, {"column", {0.5f, 0, 0.5f, 1}},
};

/// The attribute "rect" holds either one of the names or the numbers themselves.
Vector4 ReadSpan(const Element& node) {
    const auto text = node.Get<std::string>("rect");
    for (const auto& [name, value] : kSpans) {
        if (name == text) return value;
    }
    return node.Get<Vector4>("rect");
}

}  // namespace

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_pivot = pivot;
    Place(AnchoredPosition());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Place(position);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    Place(AnchoredPosition());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_sizeDelta = max - min;
    // The pivot lies its share of the way from the lower left offset to the upper right one: min
    // -10, max 30 and a pivot of 0.5 give a size delta of 40 and a position of 10.
    Place(min + m_sizeDelta * m_pivot);
}

bool RectTransform::IsDescribedBy(const Element& node) {
    return node.Has("rect") || node.Has("anchor") || node.Has("pivot") || node.Has("size") || node.Has("inset");
}

void RectTransform::ReadPlacement(const Element& node) {
    // Of an anchor and a span, the later one holds, so a node can override either in the template that it uses.
    const Vector2 point = node.Get<Alignment>("anchor").share;
    const bool spans = node.Has("rect") && (!node.Has("anchor") || node.Find("rect") > node.Find("anchor"));
    const Vector4 span = spans ? ReadSpan(node) : Vector4{point, point};
    m_anchorMin = {span.x, span.y};
    m_anchorMax = {span.z, span.w};
    m_pivot = node.Get("pivot", Alignment{m_pivot}).share;
    m_sizeDelta = node.Get("size", m_sizeDelta);

    const auto inset = node.Get("inset", Vector4{0});
    for (int axis = 0; axis < 2; ++axis) {
        // Where both anchors meet nothing is stretched, so the inset is ignored and "size" holds.
        if (m_anchorMin[axis] == m_anchorMax[axis]) continue;
        m_sizeDelta[axis] = -(inset[axis] + inset[axis + 2]);
        // Insets of 10 and 30 with a pivot of 0.5 give a size delta of -40 and a position of -10,
        // which puts the edges 10 and 30 inside the anchors.
        m_anchored[axis] = inset[axis] + m_sizeDelta[axis] * m_pivot[axis];
    }
}

void RectTransform::OnParentChanged(bool keptWorld) {
    // If the world position was kept, the node stays and its offset is worked out anew; otherwise
    // the offset stays and the node moves to the new anchors.
    Place(keptWorld ? Vector2{GetNode().LocalPosition()} - AnchorPoint() : AnchoredPosition());
}

Rect RectTransform::AnchorRect() const {
    const Node* parent = GetNode().Parent();
    const auto* above = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const Rect outer = above ? above->GetRect() : Rect{};
    return {outer.min + outer.Size() * m_anchorMin, outer.min + outer.Size() * m_anchorMax};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect anchors = AnchorRect();
    return anchors.min + anchors.Size() * m_pivot;
}

void RectTransform::Place(Vector2 anchored) {
    Node& node = GetNode();
    const Rect anchors = AnchorRect();
    m_anchored = anchored;
    // Remembered so that AnchoredPosition can add whatever the node has been moved by since.
    m_placedAt = anchors.min + anchors.Size() * m_pivot + anchored;
    m_size = anchors.Size() + m_sizeDelta;
    node.SetLocalPosition({m_placedAt, node.LocalPosition().z});
    // The rectangle is in the node's own space, so a mere move leaves it equal and stops here.
    // Children depend on nothing else of it.
    if (std::exchange(m_announced, GetRect()) == GetRect()) return;

    for (const auto& child : node.Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->Place(rect->AnchoredPosition());
    }
    for (const auto& component : node.Components()) {
        if (component->m_awake) component->OnRectChanged();
    }
    InvalidateLayout(node);
}

}  // namespace ringside
