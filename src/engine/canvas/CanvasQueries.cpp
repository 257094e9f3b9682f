/*
 * Answers where nodes lie on the screen and which of them takes the pointer. HitTest goes through
 * the shared StepHits, which remembers one answer between Open and Close and otherwise asks
 * FindHit each time. The remaining queries get a fresh placement from CanvasSystem on every call.
 */
#include "engine/canvas/CanvasQueries.h"

#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/core/Runtime.h"

namespace ringside {
namespace {

constexpr float kLeastVisibleAlpha = 0.01f;

/// A node without a rectangle counts as a point.
Rect AreaOf(const Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    return rect ? rect->GetRect() : Rect{Vector2{-1}, Vector2{1}};
}

Node* FindHit(Vector2 screenPoint) {
    const auto taking = Shared<CanvasSystem>().CollectTaking(screenPoint);
    // Read from the end, where the topmost element is.
    for (auto item = taking.rbegin(); item != taking.rend(); ++item) {
        Node& node = item->element->GetNode();
        // A label over a figure's head must not keep taps from the figure.
        if (!item->placement.inScene || NearestHandler<IPressHandler>(&node)) return &node;
    }
    return nullptr;
}

}  // namespace

void StepHits::Open() {
    m_open = true;
    // An answer from before must not carry over, since the canvases may have changed.
    m_point.reset();
}

void StepHits::Close() {
    m_open = false;
    m_point.reset();
}

Node* StepHits::At(Vector2 screenPoint) {
    if (!m_open) return FindHit(screenPoint);
    // A node that is gone or hidden since is asked for again.
    if (m_point != screenPoint || (m_hadNode && (!m_node || !m_node->ActiveInHierarchy()))) {
        Node* node = FindHit(screenPoint);
        m_point = screenPoint;
        m_node = node;
        // Tells an empty answer, which may be reused, from a node destroyed since then: in both
        // cases m_node gives null.
        m_hadNode = node != nullptr;
    }
    return m_node.Get();
}

Node* HitTest(Vector2 screenPoint) {
    return Shared<StepHits>().At(screenPoint);
}

std::optional<Rect> ScreenRect(const Node& node) {
    const auto placement = CanvasSystem::PlacementOf(node);
    return placement ? std::optional{placement->Bounds(AreaOf(node))} : std::nullopt;
}

std::optional<Rect> VisibleScreenRect(const Node& node) {
    // An inactive node is ruled out before its placement is worked out; ScreenRect makes no such
    // test and can answer for one.
    const auto placement = node.ActiveInHierarchy() ? CanvasSystem::PlacementOf(node) : std::nullopt;
    if (!placement || placement->tint.a < kLeastVisibleAlpha) return std::nullopt;
    return placement->VisibleBounds(AreaOf(node));
}

Vector2 ScreenToLocalPoint(const Node& node, Vector2 screenPoint) {
    const auto placement = CanvasSystem::PlacementOf(node);
    return placement ? placement->ToLocal(screenPoint).value_or(Vector2{}) : Vector2{};
}

Vector2 LocalToScreenPoint(const Node& node, Vector2 localPoint) {
    const auto placement = CanvasSystem::PlacementOf(node);
    return placement ? placement->ToScreen(localPoint) : Vector2{};
}

}  // namespace ringside
