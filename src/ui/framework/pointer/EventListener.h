/*
 * Hands each engine event that reaches the node to a public delegate with the same argument type,
 * so other code can react to pointer, hover and selection input without a script class of its own.
 * Callers fetch the listener with Get, add handlers to the delegates they need, and the overrides
 * pass the event on unchanged, by reference.
 */
#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Script.h"

namespace ringside::GameFramework::UI {

/// Relays the pointer and selection events of its node to callbacks.
class EventListener final : public Script, public IPressHandler, public IHoverHandler, public ISelectHandler {
public:
    using PointerDataDelegate = Delegate<void(const PointerEventData&)>;
    using BaseDataDelegate = Delegate<void(const BaseEventData&)>;
    using AxisDataDelegate = Delegate<void(const AxisEventData&)>;

    // A repeated call for the same node returns the component already there, so handlers from
    // several callers gather on one listener.
    static EventListener& Get(Node& go) { return go.GetOrAddComponent<EventListener>(); }
    static EventListener& Get(const Component& component) { return Get(component.GetNode()); }

    PointerDataDelegate onClick, onDown, onEnter, onExit, onUp;
    BaseDataDelegate onSelect, onUpdateSelect;
    AxisDataDelegate onMove;

    void OnPointerClick(const PointerEventData& event) override { onClick(event); }
    void OnPointerDown(const PointerEventData& event) override { onDown(event); }
    void OnPointerEnter(const PointerEventData& event) override { onEnter(event); }
    void OnPointerExit(const PointerEventData& event) override { onExit(event); }
    void OnPointerUp(const PointerEventData& event) override { onUp(event); }
    void OnSelect(const BaseEventData& event) override { onSelect(event); }
    void OnUpdateSelected(const BaseEventData& event) override { onUpdateSelect(event); }
    void OnMove(const AxisEventData& event) override { onMove(event); }
};

}  // namespace ringside::GameFramework::UI
