#pragma once

#include "energy/taps/TapReceiver.h"

namespace ringside {

/// What a tap on a model does. It sits beside the model's collider, and the model's owner sets the action.
class ModleEvent final : public TapReceiver {
public:
    Action OnClick;
    int OwerId = 0;
    /// Taps come through the camera's ray alone; with false the collider's own presses count too.
    bool isUseRay = true;

    bool TakesPresses() const override { return !isUseRay; }

private:
    void OnTap() override { OnClick(); }

    RINGSIDE_FIELDS(ModleEvent, (Script), OwerId, isUseRay)
};

}  // namespace ringside
