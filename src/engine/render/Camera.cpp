/*
 * Converts between world, view and screen space from the node's position and rotation. ToView and
 * HalfView carry the shared arithmetic, and ScreenToWorldPoint undoes WorldToScreenPoint.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"
#include "engine/scene/Node.h"

namespace ringside {

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : AllEnabled()) {
        if (camera && camera->GetNode().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 seen = ToView(world);
    // On an 800 by 600 screen with orthographicSize 5, a view point (0, 5) lands on pixel (400,
    // 600), the middle of the top edge.
    return {(Vector2{seen} / HalfView() + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 seen{(Vector2{screen} / Screen::Size() * 2.0f - 1.0f) * HalfView(), screen.z};
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // All rays run parallel to the view, so only their origins differ.
    return {ScreenToWorldPoint({screen, nearClipPlane}), GetNode().Forward()};
}

bool Camera::Sees(Vector3 center, float radius) const {
    const Vector3 seen = ToView(center);
    // Tests the cube around the sphere, so one just past a corner may still count as seen.
    return SeesBox(seen - radius, seen + radius);
}

bool Camera::SeesBox(Vector3 low, Vector3 high) const {
    const Vector2 half = HalfView();
    return low.x <= half.x && high.x >= -half.x && low.y <= half.y && high.y >= -half.y && low.z <= farClipPlane &&
           high.z >= nearClipPlane;
}

Matrix Camera::ViewMatrix() const {
    const Quaternion turn = Inverse(GetNode().Rotation());
    return Compose(turn * -GetNode().Position(), turn, Vector3{1});
}

Matrix Camera::ProjectionMatrix() const {
    const float depth = farClipPlane - nearClipPlane;
    // Maps near to -1 and far to 1. With -30 and 200, z 200 gives (400 - 170) / 230 = 1.
    return Compose({0, 0, -(farClipPlane + nearClipPlane) / depth}, kNoRotation, {1.0f / HalfView(), 2 / depth});
}

Vector3 Camera::ToView(Vector3 world) const {
    return Inverse(GetNode().Rotation()) * (world - GetNode().Position());
}

Vector2 Camera::HalfView() const {
    const Vector2 screen = Screen::Size();
    return {orthographicSize * screen.x / screen.y, orthographicSize};
}

}  // namespace ringside
