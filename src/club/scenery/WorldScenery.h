#pragma once

#include "engine/scene/Script.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

/// Shows the sky, skyline, rock and light of the current world below its node.
class WorldScenery final : public Script, public Listener {
private:
    void Start() override;
    void ShowCurrentWorld();

    Handle<Node> m_backdrop;
    int m_shownWorld = 0;
};

}  // namespace ringside
