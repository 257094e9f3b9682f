/*
 * Gathers the entry points to the main screen's windows in one view: click handlers for the
 * buttons, listeners for requests from the bus, and the slots and hosted widgets they work with.
 * Handlers that take Args get their data from a message, while the click handlers take none. Each
 * hosted widget pairs a node with the resource path of its content.
 */
#pragma once

#include "framework/resource/ResPathDefine.h"
#include "ui/main/common/Slots.h"
#include "ui/main/hud/legacy/HudGuideSteps.h"

namespace ringside {

/// Opens, refreshes and closes the windows of the main screen, for its buttons and for whoever asks on the bus.
class HudWindows final : public IBehaviourView {
public:
    void AutoInitComponent(Node& root) override;
    void OnAwake() override;

private:
    void OnWenhaoClick();
    void OnSignInBtnClick();
    void OnBackpackClick();
    void OnBoostBtnClick();
    void OnMatchBtnClick();
    void OnBosschallengeClick();

    void ListenToForms();
    void ListenToFacilities();
    void ListenToMatches();

    void OpenBioLabPanel(const Args& args);
    void RefreshBioLab(const Args& args);
    void OpenEnergyDevicePanel();
    void RefreshMatchId() const;
    void OpenOffLinePanel(const Args& args);
    void ChooseBoxerToFight(const Args& args);

    FormSlot overViewId;
    FormSlot boxerOverViewId;
    FormSlot worldOverViewId;
    FormSlot watchAdsSerId;
    FormSlot drawSupercashPanelID;

    // Member initialisers run in declaration order once the base is built, and before either
    // override above, so Bind and GetNode must already be callable during construction.
    HostedWidget boostPanel{Bind("boostPanel#go"), ResPathDefine::UIPath::BoostPanel};
    HostedWidget matchPanel{Bind("MatchPanel#go"), ResPathDefine::UIPath::WorldMap};
    // Takes the view's own node, where the other widgets take one bound by path.
    HostedWidget bossPanel{&GetNode(), ResPathDefine::UIPath::BossChallangePanel};
    HostedWidget bioLabPanel{Bind("biolabPanelAdd#go"), ResPathDefine::WidgetPath::BioLabPanel};
    HostedWidget biolabMessagePanel{Bind("BioLabMessagePanel#go"), ResPathDefine::WidgetPath::BioLabMessagePanel};
    HostedWidget energyDevicePanel{Bind("EnergyDevicePanel#go"), ResPathDefine::WidgetPath::EnergyDevicePanel};
    HostedWidget offLinePanel{Bind("OffLinePanel#go"), ResPathDefine::WidgetPath::OffLinePanel};
    HostedWidget rivalPanel{Bind("RivalLevelPanel#go"), ResPathDefine::UIPath::RivalPanel};
    HostedWidget chooseBoxerPanel{Bind("ChoosePanel#go"), ResPathDefine::UIPath::ChooseBoxerPanel};
    HostedWidget fightPanel{Bind("FightPanel#go"), ResPathDefine::UIPath::FightPanel};

    HudGuideSteps m_guide;
};

}  // namespace ringside
