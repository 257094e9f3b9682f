/*
 * Casts a ray from the camera through each click and runs the OnClick of the ModleEvent on the
 * model it hits. The start of the touch decides beforehand whether the click counts, through
 * IsRayUI.
 */
#include "energy/taps/CameraRayHit.h"

#include "energy/taps/ModleEvent.h"
#include "framework/input/ClickIsOverUI.h"
#include "framework/input/InputManager.h"

namespace ringside {

void CameraRayHit::Start() {
    mycamrea = GetNode().GetComponent<Camera>();
    InputManager::AddClickListener({this, &CameraRayHit::MouseClick});
    InputManager::AddTouchBeginListener({this, &CameraRayHit::MouseDowm});
}

void CameraRayHit::OnDestroy() {
    InputManager::RemoveClickListener({this, &CameraRayHit::MouseClick});
    InputManager::RemoveTouchBeginListener({this, &CameraRayHit::MouseDowm});
}

void CameraRayHit::MouseDowm(float x, float y) {
    // The answer is kept until the click, so a press that begins on the interface and ends beside
    // it reaches no model.
    IsRayUI = ClickIsOverUI::Instance().IsPointerOverUIObject({x, y});
}

void CameraRayHit::MouseClick(float x, float y) {
    if (!mycamrea || IsRayUI) return;
    const float length = rayLength < 0 ? Physics::kUnlimited : rayLength;
    const auto hit = Physics::Raycast(mycamrea->ScreenPointToRay({x, y}), length, layerMask);
    if (!hit) return;
    if (const ModleEvent* receiver = hit->GetNode().GetComponent<ModleEvent>()) receiver->OnClick();
}

}  // namespace ringside
