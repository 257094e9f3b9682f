/*
 * Opens and closes the windows of the main screen, on a button or on a message from the bus. Forms
 * go through the UI manager's groups and are held in slots, which the matching close messages
 * empty. Hosted widgets are created when first needed, then shown, hidden and given new data in
 * place. On the way, the handlers set flags in m_guide that record what the player has done.
 */
#include "ui/main/hud/HudWindows.h"

#include "economy/GameManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/resource/ResPathDefine.h"
#include "services/analytics/ReporterEventDefine.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITools.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside {

using namespace LogicEvent;

namespace {

void ShowWithSound(const HostedWidget& window) {
    PlaySound(AudioDefine::open);
    window.SetActive(true);
}

// Creates before anything else, since both later calls need the widget. The caller's arguments
// pass through unchanged.
void ShowAndRefresh(HostedWidget& window, const Args& args) {
    window.Create();
    window.SetActive(true);
    window.RefreshData(args);
}

void JumpTips(const Args& args) {
    Node& dialogs = UIManager::Instance().GetUIGroup("Dialog")->Helper().GetNode();
    // Each message makes a tips panel of its own under the dialog group. No slot keeps it, so
    // nothing here can refresh or close it later.
    if (const auto* tipsPanel = UITools::CreateUIWidget(&dialogs, ResPathDefine::WidgetPath::TipsPanel))
        tipsPanel->RefreshData(args);
}

}  // namespace

// The buttons are bound without being kept in fields, as no handler needs to change them
// afterwards.
void HudWindows::AutoInitComponent(Node& /*root*/) {
    BindClick("upBg/moneyBg#go/mult#text/wenhao#btn", &HudWindows::OnWenhaoClick);
    // Sends the request instead of opening the window, so the button and any other sender share
    // the one listener in ListenToForms.
    BindClick("upBg/stoneBg#go/DrawSuperCash#btn", [] { MsgDispatcher::SendMessage(Logic_OpenDrawSuperCashPanel); });
    BindClick("downBg/signInBtn#btn", &HudWindows::OnSignInBtnClick);
    BindClick("downBg/Backpack#btn", &HudWindows::OnBackpackClick);
    BindClick("downBg/boostBtn#btn", &HudWindows::OnBoostBtnClick);
    BindClick("downBg/matchBtn#btn", &HudWindows::OnMatchBtnClick);
    BindClick("downBg/Bosschallenge#btn", &HudWindows::OnBosschallengeClick);
}

void HudWindows::OnAwake() {
    ListenToForms();
    ListenToFacilities();
    ListenToMatches();
    Listen(Logic_RefreshMatchId, &HudWindows::RefreshMatchId);
    Listen(Logic_OpenOffLinePanel, &HudWindows::OpenOffLinePanel);
    Listen(Logic_OpenMu, &HudWindows::OpenOffLinePanel);
    Listen(Logic_JumpTips, [](const Args& args) { JumpTips(args); });
    // The guide flags are only ever raised here, never lowered.
    Listen(Logic_OpenTipsPanel, [this] { m_guide.openTips = true; });
    Listen(Logic_CloseClubSummary, [this] { m_guide.clubClose = true; });
}

// Buttons.

void HudWindows::OnWenhaoClick() {
    overViewId.Take(ResPathDefine::UIPath::BoostOverViewPanel, UIGroupType::Window);
}

void HudWindows::OnSignInBtnClick() {
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickClubS);
    // The summary closes itself.
    FormSlot{}.Take(ResPathDefine::UIPath::ClubSummary, UIGroupType::Window);
    m_guide.clickClub = true;
}

void HudWindows::OnBackpackClick() {
    boostPanel.Create();
    ReportCount(ReporterEventDefine::Setting_Show);
    ShowWithSound(boostPanel);
    boostPanel.RefreshData();
    m_guide.clickShop = true;
}

void HudWindows::OnBoostBtnClick() {
    m_guide.clickWatchAds = true;
    ReportCount(ReporterEventDefine::Game_Show);
    watchAdsSerId.Open(ResPathDefine::UIPath::WatchAds, UIGroupType::Window);
}

void HudWindows::OnMatchBtnClick() {
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickWorldMap);
    matchPanel.Create();
    matchPanel.RefreshData();
    ShowWithSound(matchPanel);
    m_guide.clickMatch = true;
}

void HudWindows::OnBosschallengeClick() {
    bossPanel.Create();
    bossPanel.SetActive(true);
}

// Requests on the bus.

void HudWindows::ListenToForms() {
    constexpr auto kWindow = UIGroupType::Window;
    Listen(Logic_OpenDrawSuperCashPanel,
           [this] { drawSupercashPanelID.Open(ResPathDefine::UIPath::DrawSuperCashPanel, kWindow); });
    Listen(Logic_OpenBoxerDesPanel,
           [this] { boxerOverViewId.Take(ResPathDefine::WidgetPath::BoxerOverViewPanel, kWindow); });
    Listen(Logic_OpenWorldDesPanel,
           [this] { worldOverViewId.Take(ResPathDefine::WidgetPath::WorldOverViewPanel, kWindow); });

    // Each closer must name the slot its opener filled, or the window stays open. The club summary
    // has none, as its slot is a temporary.
    Listen(Logic_CloseOverViewUI, [this] { overViewId.Close(); });
    Listen(Logic_CloseDrawSuperCashPanel, [this] { drawSupercashPanelID.Close(); });
    Listen(Logic_CloseWatchAds, [this] { watchAdsSerId.Close(); });
    Listen(Logic_CloseBoxerDesPanel, [this] { boxerOverViewId.Close(); });
    Listen(Logic_CloseWorldDesPanel, [this] { worldOverViewId.Close(); });
}

void HudWindows::ListenToFacilities() {
    Listen(Logic_OpenBioLabPanel, &HudWindows::OpenBioLabPanel);
    Listen(Logic_RefreshBioLab, &HudWindows::RefreshBioLab);
    Listen(Logic_RefreshBioLabMessagePanel, [this](const Args& args) {
        if (biolabMessagePanel.Create()) biolabMessagePanel.RefreshData(args);
    });
    Listen(Logic_OpenEnergyDevicePanel, &HudWindows::OpenEnergyDevicePanel);
    // Unlike the lab's messages, this one only refreshes the panel and does not create it.
    Listen(Logic_UpEnergyDevice, [this](const Args& args) { energyDevicePanel.RefreshData(args); });
}

void HudWindows::ListenToMatches() {
    Listen(Logic_OpenRivalPanel, [this](const Args& args) { ShowAndRefresh(rivalPanel, args); });
    Listen(Logic_RefreshRivalBoxerData, [this](const Args& args) { rivalPanel.RefreshData(args); });
    Listen(Logic_RecruitBoxer, [this](const Args& args) { ShowAndRefresh(chooseBoxerPanel, args); });
    Listen(Logic_ChooseBoxerToFight, &HudWindows::ChooseBoxerToFight);
    Listen(Logic_MatchComplete, [this] {
        chooseBoxerPanel.SetActive(false);
        // Destroyed rather than hidden, so the next fight starts with a new panel that carries
        // nothing over from this one; ShowAndRefresh creates it.
        fightPanel.Destroy();
    });
}

void HudWindows::OpenBioLabPanel(const Args& args) {
    if (bioLabPanel.Create()) bioLabPanel.RefreshData(args);
    ShowWithSound(bioLabPanel);
}

void HudWindows::RefreshBioLab(const Args& args) {
    // A message without arguments has no lab to show, and the panels read their data from them.
    if (args.Size() == 0) return;
    // The message may come before the lab was ever opened, so both panels are created before they
    // are given the data.
    if (bioLabPanel.Create()) bioLabPanel.SetActive(false);
    biolabMessagePanel.Create();
    biolabMessagePanel.RefreshData(args);
    bioLabPanel.RefreshData(args);
}

void HudWindows::OpenEnergyDevicePanel() {
    energyDevicePanel.Create();
    // Filled before it is shown, so that it does not appear with the data of an earlier pipe.
    energyDevicePanel.RefreshData({GameManager::Instance().GetCurPipeItemData()});
    ShowWithSound(energyDevicePanel);
}

// Moves the three panels that depend on the current world over to the new one. It creates and
// shows none of them, so a change of world opens no window.
void HudWindows::RefreshMatchId() const {
    GameManager& game = GameManager::Instance();
    energyDevicePanel.RefreshData({game.GetCurPipeItemData()});
    bioLabPanel.RefreshData({game.GetCurBioLabItemData()});
    rivalPanel.RefreshData({game.GetCurMatchMessageItemData(game.GetCurMatchId())});
}

void HudWindows::OpenOffLinePanel(const Args& args) {
    // Two messages lead here, Logic_OpenOffLinePanel and Logic_OpenMu; either one without
    // arguments opens nothing.
    if (args.Size() == 0) return;
    offLinePanel.Create();
    offLinePanel.RefreshData(args);
    offLinePanel.SetActive(true);
}

void HudWindows::ChooseBoxerToFight(const Args& args) {
    // The choice and the match list make way for the fight. Logic_MatchComplete does not bring
    // them back, so the player returns to the main screen.
    chooseBoxerPanel.SetActive(false);
    matchPanel.SetActive(false);
    ShowAndRefresh(fightPanel, args);
}

}  // namespace ringside
