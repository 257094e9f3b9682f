#pragma once

#include "ui/framework/View.h"
#include "ui/main/hud/OfferBubble.h"

namespace ringside {

/// The four timed offers of the main screen. The economy's controllers decide when they show and what they pay; this
/// plays their advertisements and reports what the player did.
class HudOffers final : public IBehaviourView {
public:
    HudOffers();
    void OnAwake() override;

private:
    void ListenToStar();
    void RefreshStarPanel(const Args& args) const;
    void InitStarBoxerPanel() const;
    void ShowStarTime(std::string text, int seconds) const;
    void OnStarAdEnded(bool watched) const;

    void OnGainBtnClick() const;
    void OnSponsorAdEnded(bool watched) const;
    void GainSponsor() const;
    void CloseSponsor() const;

    void OnCashAdEnded(bool watched) const;
    void OnBuffAdEnded(bool watched) const;

    void HoldStack() const;

    Owned<OfferBubble> m_star;
    Owned<OfferBubble> m_sponsor;
    Owned<OfferBubble> m_cash;
    Owned<OfferBubble> m_buff;

    BoundNode m_GainInvite_Go = m_star->Bind("gainInvite#go");
    BoundText m_StarTime_Text = m_star->Bind("gainInvite#go/starTime#text");
    BoundImage m_Progress_Img = m_star->Bind("gainInvite#go/Image/progress#img");
    BoundNode m_OnTheWay_Go = m_star->Bind("onTheWay#go");
    BoundButton m_GainBtn_Btn = m_sponsor->Bind("gainBtn#btn");
    BoundText m_GainMoneyNum_Text = m_sponsor->Bind("Image/Image/gainMoneyNum#text");
    BoundText m_GainCashNum_Text = m_cash->Bind("Image/Image/gainCashNum#text");

    /// The diamonds on offer.
    int cash = 0;
};

}  // namespace ringside
