#pragma once

#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Whatever the confirm dialog confirms.
class ITips {
public:
    virtual void EnterBuy() = 0;

protected:
    ~ITips() = default;
};

/// What the confirm dialog shows, as "Logic_JumpTips" carries it. The icons are of the atlas "Alpha".
struct TipsNeedData {
    Handle<ITips> tips;
    std::string describe;
    std::string icon;
    double needMoney = 0;
    std::string costImg;
    std::string gainTxt;
    bool isGuide = false;
};

/// Asks the player to confirm a purchase.
class TipsPanel final : public Widget {
public:
    void RefreshData(const Args& arg) override;

private:
    void OnEnterClick();

    BoundButton m_Closebtn_Btn = BindClick("bg/closebtn#btn", &TipsPanel::Recycle);
    BoundText m_Describe_Text = Bind("bg/describe#text");
    BoundText m_Cost_Text = Bind("bg/costBg/cost#text");
    BoundImage m_CostImg_Img = Bind("bg/costBg/cost#text/costImg#img");
    BoundButton m_Enter_Btn = BindClick("bg/costBg/enter#btn", &TipsPanel::OnEnterClick);
    BoundText m_GetTxt_Text = Bind("bg/Image/getTxt#text");
    BoundImage m_Icon_Img = Bind("bg/Image/icon#img");

    Handle<ITips> tips;
};

}  // namespace ringside::GameFramework::UI
