/*
 * Pairs a press with its release and calls OnTap if the pointer moved less than kTapRadius and was
 * clear of the interface at both ends.
 */
#include "energy/taps/TapReceiver.h"

#include "engine/input/Input.h"
#include "framework/input/ClickIsOverUI.h"

#include <utility>

namespace ringside {
namespace {

constexpr float kTapRadius = 1;

}  // namespace

bool IsPointerOverUI() {
    return ClickIsOverUI::Instance().IsPointerOverUIObject(Input::MousePosition());
}

void TapReceiver::OnMouseDown() {
    if (!IsPointerOverUI()) startPos = Input::MousePosition();
}

void TapReceiver::OnMouseUp() {
    // Taking the position out means that a press serves one release only.
    const std::optional<Vector2> pressedAt = std::exchange(startPos, std::nullopt);
    if (pressedAt && glm::distance(*pressedAt, Input::MousePosition()) < kTapRadius && !IsPointerOverUI()) OnTap();
}

}  // namespace ringside
