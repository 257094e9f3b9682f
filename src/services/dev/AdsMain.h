/*
 * Declares the harness, whose operations are public because the button table in the source file
 * takes their addresses.
 */
#pragma once

#include "engine/canvas/dev/Gui.h"

#include <string>

namespace ringside::SdkTools {

/// Drives the advertising network by hand, in the scene AdsTest.
class AdsMain final : public GuiScript {
public:
    void OnGUI(Gui& gui) override;

    // Takes the text by value and moves it in, so a temporary from the text field is not copied.
    void OnValueChanged(std::string val) { slotId = std::move(val); }
    void OnInitAdsSdkClick();
    void OnLoadRewardClick();
    void OnRewardIsReadyClick();
    void OnRewardShowClick();
    void OnLoadInterClick();
    void OnInterIsReadyClick();
    void OnInterShowClick();
    void OnShowBanner();
    void OnCloseBanner();
    static void Log(const std::string& msg);

private:
    void Start() override;

    // Empty until something is typed.
    std::string slotId;
};

}  // namespace ringside::SdkTools
