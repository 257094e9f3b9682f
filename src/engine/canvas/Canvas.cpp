/*
 * Works out where a tree of canvas elements starts on the screen, and keeps the shared
 * CanvasSystem told of the enabled outermost canvases. m_outermost is settled in Awake and on a
 * change of parent, and the enable and disable hooks rely on it. RootPlacement gives the matrix
 * for the top of the tree, while Affect lets a nested canvas step out of the order it inherits.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace ringside {

std::optional<Placement> Canvas::RootPlacement() const {
    Placement placement{.order = m_sortingOrder, .inScene = m_space == CanvasSpace::Scene};
    Matrix& toScreen = placement.toScreen;
    if (!placement.inScene) {
        // The origin lies in the middle of the screen, and one canvas unit covers Scale pixels.
        toScreen = Compose({Screen::Size() / 2.f, 0}, kNoRotation, Vector3{Screen::Scale()});
        return placement;
    }

    const Handle<Camera> camera = Camera::Main();
    if (!camera || camera->cullingMask == 0) return std::nullopt;
    const Node& node = GetNode();
    const Vector3 origin = camera->WorldToScreenPoint(node.Position());
    // orthographicSize is half the height in view: 720 pixels over 2 * 1.8 units make 200 pixels
    // per unit.
    const float pixelsPerUnit = Screen::Size().y / (2 * camera->orthographicSize);
    if (m_faceCamera) {
        toScreen = Compose(origin, kNoRotation, node.LossyScale() * pixelsPerUnit);
    } else {
        const Quaternion turn = Inverse(camera->GetNode().Rotation()) * node.Rotation();
        toScreen = Compose(origin, turn, node.LossyScale() * pixelsPerUnit);
    }
    return placement;
}

void Canvas::FitScreen() {
    Node& node = GetNode();
    if (node.LocalScale() != Vector3{kWorldScale}) node.SetLocalScale(Vector3{kWorldScale});

    const Vector2 size = Screen::Size() / Screen::Scale();
    // The node's scale is restored on every call, but the rest is done only when the size has
    // changed.
    if (std::exchange(m_fittedSize, size) == size) return;
    GetRectTransform().SetPivot(Vector2{0.5f});
    GetRectTransform().SetSize(size);
    // A canvas 360 units high spans 3.6 world units, so half its height is 1.8.
    if (auto* camera = node.GetComponentInChildren<Camera>()) camera->orthographicSize = size.y * kWorldScale / 2;
}

void Canvas::Affect(Placement& placement) const {
    if (!m_overrideSorting) return;
    placement.order = m_sortingOrder;
    // Otherwise the branch would still be cut off by the clip it inherits.
    placement.clip.reset();
}

void Canvas::Awake() {
    CanvasElement::Awake();
    OnParentChanged(false);
}

void Canvas::OnEnable() {
    if (!m_outermost) return;
    Shared<CanvasSystem>().Add(*this);
    // One with its own sorting is meant to be nested, and is most likely still on the way to its parent.
    if (m_space == CanvasSpace::Screen && !m_overrideSorting) FitScreen();
}

void Canvas::OnDisable() {
    // Only an outermost one is on the list; a nested one need not be looked for among them all.
    if (m_outermost) Shared<CanvasSystem>().Remove(*this);
}

void Canvas::OnParentChanged(bool) {
    const Node* parent = GetNode().Parent();
    const bool outermost = !parent || !parent->GetComponentInParent<Canvas>();
    // The list changes only when an active canvas switches between nested and outermost; an
    // inactive one is left to OnEnable.
    if (std::exchange(m_outermost, outermost) == outermost || !IsActiveAndEnabled()) return;
    outermost ? Shared<CanvasSystem>().Add(*this) : Shared<CanvasSystem>().Remove(*this);
}

}  // namespace ringside
