#pragma once

#include "engine/scene/Node.h"

namespace ringside {

/// The mouse stands for a finger, so the engine itself only ever reports the left button.
enum class PointerButton { Left, Right, Middle };

/// What every event of the canvas carries.
struct BaseEventData {
    /// The node that the event is about: the one under the pointer, or the selected one.
    Handle<Node> target;
};

/// Positions are screen pixels from the lower left corner.
struct PointerEventData : BaseEventData {
    Vector2 position{};
    /// The way since the last step.
    Vector2 delta{};
    Vector2 pressPosition{};
    /// Notches of the wheel; positive is away from the player.
    float scrollDelta = 0;
    PointerButton button = PointerButton::Left;
};

/// An arrow key, pressed while a node is selected.
struct AxisEventData : BaseEventData {
    Vector2 direction{};
};

/// A click is a release over the node that was pressed.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

/// Told when a finger that is down comes over its node, or anything below it, and when it leaves or lifts.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

/// A drag begins once the finger has moved a little from where it landed.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A finger landed that may go on to drag.
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

/// Hears the mouse wheel.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData&) {}
};

/// A press selects a node until the next press lands elsewhere.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(const BaseEventData&) {}
    virtual void OnDeselect(const BaseEventData&) {}
    /// In every step while selected.
    virtual void OnUpdateSelected(const BaseEventData&) {}
    virtual void OnMove(const AxisEventData&) {}
};

/// The first node, from this one upwards, with a running component of that kind.
template <class Handler>
Node* NearestHandler(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.Get())) return node;
        }
    }
    return nullptr;
}

}  // namespace ringside
