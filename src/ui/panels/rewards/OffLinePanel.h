#pragma once

#include "engine/core/BigInteger.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Offers what the club earned in the player's absence. Every way out of it pays the offer, and only once.
class OffLinePanel final : public Widget {
public:
    void OnAwake() override;
    /// Takes the seconds away and the amount.
    void RefreshData(const Args& arg) override;

private:
    void OnGainBtnClick();
    void OnDoubleGainBtnClick();
    void OnCloseBtnClick();
    void OnSkipClick();
    /// Pays the offer that many times, unless it has been paid, and hides the panel.
    void Pay(int factor);
    /// No coins can fly any more, so an open offer goes straight into the wallet that is about to be saved.
    void PayAtQuit();

    BoundImage m_Person_Img = Bind("bg/person#img");
    BoundText m_GainMoneyLbl_Text = Bind("Up/gainMoneyLbl#text");
    BoundNode m_MoneyImg_Go = Bind("Up/gainMoneyLbl#text/moneyImg#go");
    BoundButton m_CloseBtn_Btn = BindClick("closeBtn#btn", &OffLinePanel::OnCloseBtnClick);
    BoundButton m_GainBtn_Btn = BindClick("down/gainBtn#btn", &OffLinePanel::OnGainBtnClick);
    BoundButton m_DoubleGainBtn_Btn = BindClick("down/doubleGainBtn#btn", &OffLinePanel::OnDoubleGainBtnClick);
    BoundButton m_Skip_Btn = BindClick("down/Skip#btn", &OffLinePanel::OnSkipClick);
    BoundText m_TimeTxt_Text = Bind("down/Skip#btn/text/timeTxt#text");

    /// None once it is paid.
    std::optional<BigInteger> gainMoney;
    int timeSdk = 0;
    /// Counts the offers, so that an advertisement doubles only the one that it was watched for.
    int m_offer = 0;
};

}  // namespace ringside::GameFramework::UI
