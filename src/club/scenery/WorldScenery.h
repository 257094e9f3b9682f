#pragma once

#include "engine/scene/Script.h"
#include "framework/bus/MsgDispatcher.h"

#include <optional>

namespace ringside {

/// Shows the sky, skyline, rock and light of the current world below its node. The middle of a stretch of rock that
/// lies wholly behind the tower's rooms is left out, since it would be drawn only to be hidden.
class WorldScenery final : public Script, public Listener {
private:
    void Start() override;
    void LateUpdate() override;
    void ShowCurrentWorld();

    Handle<Node> m_backdrop;
    int m_shownWorld = 0;
    /// How many rooms the rock's middles were last fitted to; none before the first fitting.
    std::optional<int> m_fittedRooms;
};

}  // namespace ringside
