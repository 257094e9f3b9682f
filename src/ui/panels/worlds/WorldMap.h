#pragma once

#include "ui/framework/Behaviours.h"
#include "ui/panels/worlds/WorldItem.h"

#include <array>

namespace ringside::GameFramework::UI {

/// The map on which the player unlocks and enters worlds, and gathers or speeds up those that are not shown.
class WorldMap final : public Widget {
public:
    void AutoInitComponent(Node& root) override;
    void OnAwake() override;
    void RefreshData(const Args& arg) override;

private:
    static constexpr int kWorlds = 5;

    struct Spot {
        BoundNode ChoiseBG;
        BoundNode LockBG;
        BoundNode itemPoint;
        Handle<WidgetBehaviour> item;
    };

    /// Says for a moment why a button did nothing.
    struct Hint {
        BoundImage picture;
        BoundText text;
        float seconds;
    };

    void ChekcAds();
    Routine Dely();
    void RefreshMoney() const;
    void OnGainBtnDoubleClick();
    void PlayAdsCallBack(bool isWatched) const;
    void OnGainBtnClick();
    void ShowHint(const Hint& hint);

    BoundNode m_MoneyBg_Go = Bind("TopUI/moneyBg#go");
    BoundText m_PlayerMoney_Text = Bind("TopUI/moneyBg#go/playerMoney#text");
    BoundButton m_CloseBtn_Btn = BindClick("TopUI/closeBtn#btn", &WorldMap::Hide);
    BoundButton m_GainBtnDouble_Btn = BindClick("Down/gainBtnDouble#btn", &WorldMap::OnGainBtnDoubleClick);
    BoundButton m_GainBtn_Btn = BindClick("Down/gainBtn#btn", &WorldMap::OnGainBtnClick);
    Hint m_needsTwoWorlds{Bind("Down/gainDoubleImg#img"), Bind("Down/gainDoubleImg#img/cantGainDoubleText#text"), 2};
    Hint m_needsAllWorlds{Bind("Down/gainImg#img"), Bind("Down/gainImg#img/cantGainText#text"), 3};
    Hint m_stepsUsedUp{Bind("Down/cantSpeedImg#img"), Bind("Down/cantSpeedImg#img/cantSpeedText#text"), 3};
    std::array<Spot, kWorlds> world;

    /// The number of open worlds.
    int openLength = 0;
};

}  // namespace ringside::GameFramework::UI
