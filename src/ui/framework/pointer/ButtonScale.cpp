/*
 * Scales a target on press, hover and hold, relative to the scale it had at first use. Press and
 * hover are one-way tweens that a later event undoes, while a hold plays a short beat of its own.
 * The handlers call Start themselves, because the rest scale must be known before the first tween
 * changes it.
 */
#include "ui/framework/pointer/ButtonScale.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr float kHalfBeatSeconds = 0.05f;

}  // namespace

void ButtonScale::Start() {
    // Runs once, since a second reading could take a shrunken scale for the rest scale.
    if (std::exchange(_mStarted, true)) return;
    if (!tweenTarget) tweenTarget = GetNode();
    _mScale = tweenTarget->LocalScale();
}

// A button that is hidden under the finger hears no release, and would come back shrunk.
void ButtonScale::OnDisable() {
    if (std::exchange(m_isPressed, false) && tweenTarget && showPressed) ScaleTo(_mScale, pressedDuration);
}

void ButtonScale::OnPointerDown(const PointerEventData& /*event*/) {
    // Read on the way down only, so a button disabled while held still springs back on release.
    IsButtonActive();
    if (!IsRepeating) OnPress(true);
}

void ButtonScale::OnPointerUp(const PointerEventData& /*event*/) {
    if (!IsRepeating) OnPress(false);
}

void ButtonScale::IsButtonActive() {
    if (const auto* button = GetNode().GetComponent<Button>()) showPressed = button->Interactable();
}

void ButtonScale::OnPress(bool isPressed) {
    // Recorded even when no tween follows, because OnHover stays out while a press lasts.
    m_isPressed = isPressed;
    if (!IsEnabled() || !showPressed) return;
    Start();
    const bool selected = Shared<EventSystem>().Selected() == &GetNode();
    // A selected button returns to its hover size: a rest scale of 2 with a hover factor of 1.1
    // gives 2.2.
    const Vector3 released = selected ? _mScale * hover : _mScale;
    ScaleTo(isPressed ? _mScale * pressed : released, pressedDuration);
}

void ButtonScale::OnHover(bool isOver) {
    if (!IsEnabled() || !showHover || m_isPressed) return;
    Start();
    ScaleTo(isOver ? _mScale * hover : _mScale, hoverDuration);
}

void ButtonScale::OnHold() {
    // m_HoldOver stays false until the beat completes, so further holds in that time are ignored.
    if (!IsRepeating || !std::exchange(m_HoldOver, false)) return;
    Start();
    Tweens::Sequence(*this)
        .Append(ScaleTo(pressed, kHalfBeatSeconds))
        .Append(ScaleTo(hover, kHalfBeatSeconds))
        .OnComplete({this, [this] { m_HoldOver = true; }});
}

Tween ButtonScale::ScaleTo(Vector3 scale, float seconds) {
    return Tweens::Scale(*tweenTarget, scale, seconds).SetEase(Ease::InOutQuad);
}

}  // namespace ringside::GameFramework::UI
