#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Script.h"

namespace ringside {

/// Hands each tap that did not begin on the interface to the ModleEvent of the nearest model under it.
class CameraRayHit final : public Script {
public:
    /// Negative for no limit.
    float rayLength = -1;
    int layerMask = Physics::kAllLayers;

private:
    void Start() override;
    void OnDestroy() override;
    void MouseDowm(float x, float y);
    void MouseClick(float x, float y);

    Handle<Camera> mycamrea;
    bool IsRayUI = false;

    RINGSIDE_FIELDS(CameraRayHit, (Script), rayLength, layerMask)
};

}  // namespace ringside
