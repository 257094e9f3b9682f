#pragma once

#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Blocks all input while a loading effect covers the screen.
class LoadingPanel final : public View {
public:
    void OnAwake() override { Listen(LogicEvent::Logic_OpenLodindMarkUI, &LoadingPanel::OpenLoadingMarkUI); }

private:
    void OpenLoadingMarkUI(const Args& arg) {
        needOpen = arg.Get<bool>(0);
        m_BG_Go.SetActive(needOpen);
    }

    BoundNode m_BG_Go = Bind("BG#go");
    bool needOpen = false;
};

}  // namespace ringside::GameFramework::UI
