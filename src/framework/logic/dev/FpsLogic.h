#pragma once

#include "engine/canvas/dev/Gui.h"

namespace ringside::GameFramework {

/// Shows the number of frames a second in the top right corner.
class FpsLogic final : public GuiScript {
public:
    const std::string& FpsText() const { return m_fpsStr; }

private:
    void Start() override;
    void Update() override;
    void OnGUI(Gui& gui) override;

    double m_afterTime = 0;
    int m_frames = 0;
    std::string m_fpsStr = "0";
};

}  // namespace ringside::GameFramework
