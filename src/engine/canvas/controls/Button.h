/*
 * Turns a left click into onClick, provided that the control is interactable at the moment the
 * click arrives.
 */
#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Delegate.h"

namespace ringside {

/// A control that reports clicks.
class Button final : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& pointer) override {
        if (pointer.button == PointerButton::Left && IsInteractable()) onClick();
    }
};

}  // namespace ringside
