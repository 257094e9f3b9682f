/*
 * Switches between two hosted pages by a pair of toggles. Each toggle passes its state to its own
 * handler, which shows or hides that one page through ShowPage.
 */
#pragma once

#include "framework/resource/ResPathDefine.h"
#include "ui/main/common/Slots.h"

namespace ringside::GameFramework::UI {

/// The older shop's bag: the ring girls on one page, and the items on another.
class BackpackPanel final : public Widget {
public:
    // Opens the first page without waiting for a toggle.
    void OnAwake() override { RingGrilPanel(true); }

private:
    void RingGrilPanel(bool open) { ShowPage(ringGrilPanel, open); }
    void ItemsPanel(bool open) { ShowPage(itemsPanel, open); }

    static void ShowPage(HostedWidget& page, bool open) {
        // Runs at every switch, also when hiding, so that the page exists before SetActive reaches
        // it.
        page.Create();
        page.SetActive(open);
    }

    BoundButton m_CloseBtn_Btn = BindClick("bg/closeBtn#btn", &BackpackPanel::Hide);
    BoundToggle m_Toggle0_Tog = BindToggle("bg/Toggle0#tog", &BackpackPanel::RingGrilPanel);
    BoundToggle m_Toggle1_Tog = BindToggle("bg/Toggle1#tog", &BackpackPanel::ItemsPanel);
    HostedWidget ringGrilPanel{Bind("bg/RingGrilPanel#go"), ResPathDefine::UIPath::BuffPanel};
    HostedWidget itemsPanel{Bind("bg/ItemsPanel#go"), ResPathDefine::UIPath::ItemsPanel};
};

}  // namespace ringside::GameFramework::UI
