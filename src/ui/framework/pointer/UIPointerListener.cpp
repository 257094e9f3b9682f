/*
 * Passes pointer events on to callbacks and runs the hold repeat. A press registers OnHoldDown
 * with the input manager, and a release, an exit or disabling takes it off again.
 */
#include "ui/framework/pointer/UIPointerListener.h"

#include "framework/input/InputManager.h"

namespace ringside::GameFramework::UI {

void UIPointerListener::OnPointerClick(const PointerEventData& event) {
    if (event.button == PointerButton::Left) onClick();
}

void UIPointerListener::OnPointerDown(const PointerEventData& event) {
    onDown(event);
    // A second press during a hold must not register again, since StopRepeating removes the
    // listener once.
    if (!onRepeat || IsRepeating) return;
    InputManager::Instance().AddTouchHoldListener({this, &UIPointerListener::OnHoldDown});
    IsRepeating = true;
}

void UIPointerListener::OnPointerUp(const PointerEventData& event) {
    onUp(event);
    StopRepeating();
}

void UIPointerListener::OnPointerExit(const PointerEventData& /*event*/) {
    onExit();
    StopRepeating();
}

void UIPointerListener::OnHoldDown(float /*x*/, float /*y*/) {
    if (IsRepeat && IsRepeating) onRepeat();
}

void UIPointerListener::StopRepeating() {
    // Clearing the flag here makes a release followed by an exit unregister only once.
    if (!std::exchange(IsRepeating, false)) return;
    InputManager::Instance().RemoveTouchHoldListener({this, &UIPointerListener::OnHoldDown});
}

}  // namespace ringside::GameFramework::UI
