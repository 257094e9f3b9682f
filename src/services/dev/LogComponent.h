#pragma once

#include "engine/canvas/dev/Gui.h"
#include "framework/log/LogManager.h"

#include <string>
#include <vector>

namespace ringside::SdkTools {

/// The harness and its console are laid out for a screen 1080 pixels wide, and shrink by this to fit a narrower one.
float HarnessScale();

/// An on-screen console of the debug lines.
class LogComponent final : public GuiScript {
public:
    void OnGUI(Gui& gui) override;

    bool IsDevelopment = false;
    std::vector<std::string> mLogs;

private:
    void Start() override { DontDestroyOnLoad(GetNode()); }
    void OnEnable() override;
    void OnDisable() override;
    void HandleLog(const std::string& line, LogType type);

    Vector2 m_scroll{0, 180};
};

}  // namespace ringside::SdkTools

namespace ringside::Inert {

/// The console with its drawing taken out: it only keeps its node through scene loads.
class LogComponent final : public Script {
    void Start() override { DontDestroyOnLoad(GetNode()); }
};

}  // namespace ringside::Inert
