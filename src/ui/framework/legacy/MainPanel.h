#pragma once

#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// A title screen: a tap, or the end of the logo video, loads the game and puts the main screen in its place.
class MainPanel final : public SilentView {
public:
    void OnAwake() override;

private:
    void OnMainPanelBgClick();
    void OnLoadComplete(const std::string& name);

    BoundButton m_MainPanelBg_Btn = BindClick("MainPanelBg#btn", &MainPanel::OnMainPanelBgClick);
    /// A second tap must not load the game twice.
    bool m_loading = false;
};

}  // namespace ringside::GameFramework::UI
