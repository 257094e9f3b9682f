#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/View.h"

namespace ringside {

/// Celebrates the signing of a tier of boxer by comparing the old multiplier with the new.
class ChangeBaseEffect final : public View {
public:
    void OnOpen() override;

private:
    BoundNode m_Effect_Go = Bind("Effect#go");
    BoundButton m_ColseButton_Btn =
        BindClick("BG/ColseButton#btn", [] { MsgDispatcher::SendMessage(LogicEvent::Logic_CloseDocEffectPanel); });
    BoundText m_FrontText_Text = Bind("BG/Arrow/FrontText#text");
    BoundImage m_FrontEnergyIcon_Img = Bind("BG/Arrow/FrontText#text/FrontEnergyIcon#img");
    BoundText m_CurText_Text = Bind("BG/Arrow/CurText#text");
    BoundImage m_CurEnergyIcon_Img = Bind("BG/Arrow/CurText#text/CurEnergyIcon#img");

    Tween m_turn;
};

}  // namespace ringside
