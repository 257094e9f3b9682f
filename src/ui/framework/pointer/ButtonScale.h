#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Script.h"
#include "engine/tween/Tween.h"

namespace ringside::GameFramework::UI {

/// Shrinks a button while it is pressed.
class ButtonScale final : public Script, public IPressHandler, public IHoverHandler {
public:
    /// By default its own node.
    Handle<Node> tweenTarget;
    bool showHover = false;
    Vector3 hover{1};
    float hoverDuration = 0.2f;
    bool showPressed = true;
    Vector3 pressed{0.95f};
    float pressedDuration = 0.1f;
    /// The button beats with OnHold instead of following the press.
    bool IsRepeating = false;

    void OnPress(bool isPressed);
    void OnHover(bool isOver);
    void OnHold();
    /// Shows presses only while the button can be used.
    void IsButtonActive();

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override { OnHover(true); }
    void OnPointerExit(const PointerEventData&) override { OnHover(false); }

private:
    void Start() override;
    void OnDisable() override;
    Tween ScaleTo(Vector3 scale, float seconds);

    Vector3 _mScale{1};
    bool _mStarted = false;
    bool m_isPressed = false;
    bool m_HoldOver = true;

    RINGSIDE_FIELDS(ButtonScale, (Script), tweenTarget, showHover, hover, hoverDuration, showPressed, pressed,
                    pressedDuration, IsRepeating)
};

}  // namespace ringside::GameFramework::UI
