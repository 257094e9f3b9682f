/*
 * Starts the main screen and ties its parts to the game's messages. OnAwake sets up the listeners,
 * wakes the four parts, then creates the hosted widgets and applies the module gates in between.
 * From then on messages drive the screen: they rebuild the boosts, redraw the stored energy and
 * have its label follow a node.
 */
#include "ui/main/hud/Background.h"

#include "data/SettingManager.h"
#include "economy/GameManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/MoneyText.h"
#include "ui/framework/UITools.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside {

using namespace LogicEvent;

void Background::OnAwake() {
    UITools::AdaptiveIphoneInit();
    UITools::AdaptiveIphone(&GetNode());

    // Comes before the parts wake, so that a message sent while they do so already has its
    // listener here.
    ListenToWorld();
    m_wallet->OnAwake();
    m_boosts->OnAwake();
    m_offers->OnAwake();
    m_windows->OnAwake();

    businessPanel.Create();
    messagePanel.Create();
    ApplyModuleGates();
    ShowEnergyIcon(m_Shandian_Img);
    boxerInfo.Create();
    boxerInfo.RefreshData();
    globaBuff.Create();
    globaBuff.RefreshData();
}

void Background::ListenToWorld() {
    Listen(Logic_BuyBoostRefreshUI, &Background::RebuildBoosts);
    Listen(Logic_RefreshMatchItemRender, &Background::RebuildBoosts);
    // The first rebuild waits for the offline check, which takes the time away from the boosts.
    for (const auto event : {Logic_OpenOffLinePanel, Logic_OpenMu}) {
        // Either event may come first; once HasStarted is true, both pass without effect.
        Listen(event, [this] {
            if (!m_boosts->HasStarted()) RebuildBoosts();
        });
    }

    Listen(Logic_RefreshMatchId, [this] { ShowEnergyIcon(m_Shandian_Img); });
    Listen(Logic_RefreshMainPanelEnergy, [this](const Args& args) { ShowStoredEnergy(args.Get<BigInteger>(0)); });
    Listen(Logic_UpDateEnergyUI, [this](const Args& args) { FollowAnchor(m_EffientBg_Go, args.Get<Handle<Node>>(0)); });
}

void Background::ApplyModuleGates() {
    using namespace ModuleOpenConst;
    m_gates->Show(shopRechargeTopMoneyModule, {Bind("upBg/stoneBg#go"), Bind("downBg/Backpack#btn")});
    m_gates->Show(ClubModule, {Bind("downBg/signInBtn#btn")});
    m_gates->Show(watchAdsModule, {Bind("downBg/boostBtn#btn")});
    m_gates->Show(changeWorld, {Bind("downBg/matchBtn#btn")});
    m_gates->Show(Employee0Guid, {Bind("upBg/productEnergy#go")});
    m_gates->Show(energyModule, {m_EffientBg_Go});
    // The badge stays active, so that it follows the boxer from the start.
    m_gates->Add(BoxerLevel,
                 {this, [this](bool isOpen) { m_BoxerInfo_Go->SetLocalScale(Vector3{isOpen ? 1.0f : 0.0f}); }});
}

void Background::RebuildBoosts() {
    m_boosts->InitData();
    // The events that lead here bring no amount, so the stored energy is read from GameManager.
    ShowStoredEnergy(GameManager::Instance().GetCurSaveE());
}

void Background::ShowStoredEnergy(const BigInteger& energy) const {
    m_EffientGainText_Text.SetText(ViewExtension::ToTextStr(energy));
}

void Background::SetSound(bool isOn) const {
    PlaySound(AudioDefine::click);
    // The volume is stored before the message goes out, since the message carries the value read
    // back from SettingManager.
    SettingManager::SetSoundVolume(isOn ? 1 : 0);
    MsgDispatcher::SendMessage(GlobalEventType::GlobalVolumeChange, {SettingManager::SoundVolume()});
    // The button left on show offers the opposite of the present state.
    m_CloseVoiceBtn_Btn.SetActive(isOn);
    m_OpenVoiceBtn_Btn.SetActive(!isOn);
}

}  // namespace ringside
