/*
 * Collects the layout controllers that are out of date and arranges them in rounds until none is
 * left. A change marks the controllers on its node and on the ancestors above it, up to the first
 * without one. A flag keeps a controller from being queued twice, and what is marked during a
 * round waits for the next.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/core/Runtime.h"

namespace ringside {
namespace {

/// Each round passes a change one level up or down. Settings that contradict each other stop here.
constexpr int kMostRounds = 16;
constexpr float kSizeTolerance = 0.01f;

struct LayoutQueue {
    std::vector<Handle<LayoutController>> dirty;
};

/// False if the node has no controller.
bool MarkControllers(const Node& node) {
    bool found = false;
    for (const auto& component : node.Components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.Get())) {
            controller->SetDirty();
            found = true;
        }
    }
    return found;
}

}  // namespace

void LayoutController::SetDirty() {
    // The flag is touched only while the controller is active, so an inactive one is not left
    // marked without being queued.
    if (IsActiveAndEnabled() && !std::exchange(m_dirty, true)) Shared<LayoutQueue>().dirty.emplace_back(this);
}

void LayoutController::Resize(RectTransform& rect, Vector2 size) {
    if (glm::distance(rect.Size(), size) > kSizeTolerance) rect.SetSize(size);
}

void LayoutController::OnEnable() {
    InvalidateLayout(GetNode());
}

void LayoutController::OnChildrenChanged() {
    InvalidateLayout(GetNode());
}

void InvalidateLayout(const Node& node) {
    if (!node.ActiveInHierarchy()) return;
    MarkControllers(node);
    const Node* above = node.Parent();
    while (above && MarkControllers(*above)) above = above->Parent();
}

void UpdateLayout() {
    Shared<CanvasSystem>().FitScreenCanvases();
    auto& dirty = Shared<LayoutQueue>().dirty;
    for (int round = 0; !dirty.empty(); ++round) {
        for (const Handle<LayoutController>& controller : std::exchange(dirty, {})) {
            // The controller may have been destroyed since it was queued.
            if (!controller) continue;
            // Cleared before `Arrange`, so that the controller can be queued again while it
            // arranges.
            controller->m_dirty = false;
            // Past the last round the entries are still taken and their flags cleared, so the
            // queue empties and later changes can mark them again.
            if (round < kMostRounds && controller->IsActiveAndEnabled()) controller->Arrange();
        }
    }
}

Vector2 PreferredSizeOf(const RectTransform& rect) {
    const Node& node = rect.GetNode();
    const auto* source = node.GetComponent<ILayoutSource>();
    Vector2 size = source ? source->PreferredSize() : rect.Size();
    if (const auto* element = node.GetComponent<LayoutElement>()) {
        for (int axis = 0; axis < 2; ++axis) {
            // A negative size leaves the axis as it was; zero counts as a size.
            if (element->PreferredSize()[axis] >= 0) size[axis] = element->PreferredSize()[axis];
        }
    }
    return size;
}

}  // namespace ringside
