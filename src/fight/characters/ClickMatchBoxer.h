#pragma once

#include "energy/taps/TapReceiver.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

class ModleStreamerEffect;

/// Turns a tap on the player's fighter into a tap punch and the tap buff, while the bout allows taps.
class ClickMatchBoxer final : public TapReceiver, public Listener {
public:
    /// The fighter taps by itself while the star is here or this world's buff runs.
    static bool TapsAreAutomatic();

    Handle<ModleStreamerEffect> modelEffect;

private:
    void Awake() override;
    void MatchBoxerCanClick(const Args& arg) { canClick = arg.Get<bool>(0); }
    void OnMouseDown() override;
    void OnTap() override;

    bool canClick = false;
};

}  // namespace ringside
