/*
 * Declares the screen that holds the HUD together: it owns the wallet, boosts, offers, windows and
 * gates, hosts smaller widgets in nodes of its template, and handles the stored energy and the
 * sound buttons itself.
 */
#pragma once

#include "framework/resource/ResPathDefine.h"
#include "ui/main/common/ModuleGates.h"
#include "ui/main/hud/HudBoosts.h"
#include "ui/main/hud/HudOffers.h"
#include "ui/main/hud/HudWallet.h"
#include "ui/main/hud/HudWindows.h"

namespace ringside {

/// The main screen, open for the whole game. Its four parts bind to the same template and live as long as it does.
class Background final : public SilentView {
public:
    void AutoInitComponent(Node& root) override { m_windows->AutoInitComponent(root); }
    void OnAwake() override;
    // The wallet wakes in OnAwake, but its counters are refreshed here, when the screen opens.
    void OnOpen() override { m_wallet->RefreshCounters(); }

private:
    void ListenToWorld();
    void ApplyModuleGates();
    void RebuildBoosts();
    void ShowStoredEnergy(const BigInteger& energy) const;
    void SetSound(bool isOn) const;

    Owned<HudWallet> m_wallet = Make<HudWallet>();
    Owned<HudBoosts> m_boosts = Make<HudBoosts>();
    Owned<HudOffers> m_offers = Make<HudOffers>();
    Owned<HudWindows> m_windows = Make<HudWindows>();
    Owned<ModuleGates> m_gates = Make<ModuleGates>();

    BoundNode m_EffientBg_Go = Bind("effientBg#go");
    BoundText m_EffientGainText_Text = Bind("effientBg#go/effientGainText#text");
    BoundImage m_Shandian_Img = Bind("effientBg#go/effientGainText#text/shandian#img");
    BoundNode m_BoxerInfo_Go = Bind("BoxerInfo#go");
    BoundButton m_CloseVoiceBtn_Btn = BindClick("upBg/closeVoiceBtn#btn", {this, [this] { SetSound(false); }});
    BoundButton m_OpenVoiceBtn_Btn = BindClick("upBg/openVoiceBtn#btn", {this, [this] { SetSound(true); }});

    // Takes only the host node and the path of the widget; the widget itself is made by Create in
    // OnAwake, which has to come before its RefreshData.
    HostedWidget businessPanel{Bind("leftPanel#go"), ResPathDefine::WidgetPath::BusinessPanel};
    HostedWidget messagePanel{Bind("MessagePanel#go"), ResPathDefine::WidgetPath::MessagePanel};
    // Uses m_BoxerInfo_Go, which must stay declared above, because members are initialised in the
    // order of their declaration.
    HostedWidget boxerInfo{m_BoxerInfo_Go, ResPathDefine::UIPath::BoxerTopInfoItem};
    HostedWidget globaBuff{Bind("GlobaBuffPanel#go"), ResPathDefine::UIPath::GlobaBuffInfoItem};
};

}  // namespace ringside
