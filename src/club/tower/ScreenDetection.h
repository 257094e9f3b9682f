#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Script.h"

namespace ringside {

/// On the tower's camera: finds the rooms at the top and the bottom of the screen, so that those beyond them can do
/// without their effects.
class ScreenDetection final : public Script {
public:
    /// Negative for no limit.
    float rayLength = -1;
    int layerMask = Physics::kAllLayers;

private:
    void Update() override;
    /// 0 for no room.
    int RoomAt(int screenY) const;

    double weekTime = 0;

    RINGSIDE_FIELDS(ScreenDetection, (Script), rayLength, layerMask)
};

}  // namespace ringside
