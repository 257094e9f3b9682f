#pragma once

#include "engine/core/Math.h"
#include "engine/render/Listed.h"
#include "engine/render/Ray.h"

namespace ringside {

/// An orthographic view along its node's z axis. The one tagged "MainCamera" draws the scene; others only project.
class Camera final : public Listed<Camera> {
public:
    /// The enabled camera whose node is tagged "MainCamera", if there is one.
    static Handle<Camera> Main();

    /// Half the height of the view in world units.
    float orthographicSize = 5;
    float nearClipPlane = -30;
    float farClipPlane = 200;
    /// Bit n set: nodes of layer n are drawn.
    int cullingMask = -1;
    Color backgroundColor{0.06f, 0.08f, 0.16f, 1};

    /// Screen pixels from the lower left corner, and in z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Whether any of this sphere is in view.
    bool Sees(Vector3 center, float radius) const;
    /// The same for an upright box in the camera's own space.
    bool SeesBox(Vector3 low, Vector3 high) const;
    bool DrawsLayer(int layer) const { return (cullingMask >> layer) & 1; }

    Matrix ViewMatrix() const;
    Matrix ProjectionMatrix() const;

    RINGSIDE_FIELDS(Camera, (Component), orthographicSize, nearClipPlane, farClipPlane, cullingMask, backgroundColor)

private:
    Vector3 ToView(Vector3 world) const;
    Vector2 HalfView() const;
};

}  // namespace ringside
