#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/View.h"

namespace ringside {

/// The counters of the main screen: money, diamonds and income. It credits every flying coin as it arrives.
class HudWallet final : public IBehaviourView {
public:
    void OnAwake() override;
    void RefreshCounters() const;

private:
    void RefreshMoney() const;
    void RefreshStone() const;
    void RefreshCapacityShare() const;
    void GainMoneyEffect(const Args& args) const;
    void GainCashEffect() const;

    BoundNode m_MoneyBg_Go = Bind("upBg/moneyBg#go");
    BoundText m_PlayerMoney_Text = Bind("upBg/moneyBg#go/playerMoney#text");
    BoundNode m_StoneBg_Go = Bind("upBg/stoneBg#go");
    BoundText m_StoneLbl_Text = Bind("upBg/stoneBg#go/stoneLbl#text");
    BoundText m_Protduct_Text = Bind("upBg/productEnergy#go/protduct#text");

    Tween moneyBgDo;
    Tween cashBgDo;
    Tween cashTxtDo;
};

}  // namespace ringside
