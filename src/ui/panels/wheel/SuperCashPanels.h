#pragma once

#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The diamonds that one draw of super employees costs.
inline constexpr int spendStone = 50;

/// For a tap on a recruit button: true if the player can pay, and otherwise opens the SuperCashPanel.
bool RequestDraw();

/// Says that the diamonds do not suffice, and leads to the lucky wheel.
class SuperCashPanel final : public View {
private:
    void OnCloseButtonClick() const;
    void OnLuckyWheelButtonClick() const;

    BoundButton m_CloseButton_Btn = BindClick("BG/CloseButton#btn", &SuperCashPanel::OnCloseButtonClick);
    BoundButton m_LuckyWheelButton_Btn = BindClick("BG/LuckyWheelButton#btn", &SuperCashPanel::OnLuckyWheelButtonClick);
};

/// Behind the plus of the diamond counter: tells where diamonds come from. It grants none.
class DrawSuperCashPanel final : public View {
private:
    void OnColseButtonClick() const;
    void OnBottomClick() const;

    BoundButton m_ColseButton_Btn = BindClick("BG/Top/ColseButton#btn", &DrawSuperCashPanel::OnColseButtonClick);
    BoundButton m_Bottom_Btn = BindClick("BG/Bottom#btn", &DrawSuperCashPanel::OnBottomClick);
};

}  // namespace ringside::GameFramework::UI
