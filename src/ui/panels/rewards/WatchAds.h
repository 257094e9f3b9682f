/*
 * Declares the window whose methods redraw it from the game's state, and which holds no state of
 * its own but the countdown's id.
 */
#pragma once

#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The day's ladder of advertisements, each of which lengthens the current world's speed-up.
class WatchAds final : public View {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void RefreshData();
    void InitTimeCountDown();
    void ShowTimeLeft(int seconds) const;
    void OnGainBtnClick() const;
    void OnCloseBtnClick() const;

    BoundText m_GainMoneyLbl_Text = Bind("Up/gainMoneyLbl#text");
    BoundImage m_Progress_Img = Bind("Up/progressBg/progress#img");
    BoundText m_CountdownTime_Text = Bind("Up/countdownTime#text");
    BoundButton m_CloseBtn_Btn = BindClick("closeBtn#btn", &WatchAds::OnCloseBtnClick);
    BoundButton m_GainBtn_Btn = BindClick("down/gainBtn#btn", &WatchAds::OnGainBtnClick);

    // The running countdown, replaced at each refresh and removed on closing. It is -1 until the
    // first one is set.
    int timeId = -1;
};

}  // namespace ringside::GameFramework::UI
