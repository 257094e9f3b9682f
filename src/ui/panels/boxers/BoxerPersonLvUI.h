#pragma once

#include "economy/boxers/BoxerPersonData.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The boxer's level-up. Every way out takes the level and its reward; an advertisement doubles the reward.
class BoxerPersonLvUI final : public View {
public:
    void OnOpen() override;

private:
    void ReshUI() const;
    void OnGainBtnClick();
    void OnDoubleGainBtnClick();
    /// Does nothing if the level has been taken already.
    void TakeLevel(const BoundButton& from, int factor);

    BoundImage m_Head_Img = Bind("BG/Head#img");
    BoundText m_Rewardtxt_Text = Bind("BG/Reward/BG/Rewardtxt#text");
    BoundText m_CurrMtxt_Text = Bind("BG/CurrM/CurrMtxt#text");
    BoundText m_CurLv_Text = Bind("BG/CurrM/CurLv#text");
    BoundText m_NextMtxt_Text = Bind("BG/NextM/NextMtxt#text");
    BoundText m_NextLv_Text = Bind("BG/NextM/NextLv#text");
    BoundButton m_DoubleGainBtn_Btn = BindClick("BG/doubleGainBtn#btn", &BoxerPersonLvUI::OnDoubleGainBtnClick);
    BoundButton m_GainBtn_Btn = BindClick("BG/GainBtn#btn", &BoxerPersonLvUI::OnGainBtnClick);
    BoundButton m_CloseButton_Btn = BindClick("BG/CloseButton#btn", &BoxerPersonLvUI::OnGainBtnClick);

    /// Null once the level is taken.
    std::shared_ptr<BoxerPersonData> currBoxerData;
    /// Counts the levels taken, so that an advertisement pays only for the one that it was watched for.
    int m_offer = 0;
};

}  // namespace ringside::GameFramework::UI
