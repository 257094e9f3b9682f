#include "ui/panels/boosts/TipsPanel.h"

#include "economy/GameManager.h"
#include "engine/core/NumberText.h"

namespace ringside::GameFramework::UI {

void TipsPanel::RefreshData(const Args& arg) {
    const auto data = arg.Get<TipsNeedData>(0);
    m_Describe_Text.SetText(data.describe);
    m_Icon_Img.SetSprite("Alpha", data.icon);
    m_Icon_Img.SetNativeSize();
    m_CostImg_Img.SetSprite("Alpha", data.costImg);
    m_CostImg_Img.SetNativeSize();
    m_GetTxt_Text.SetText(data.gainTxt);
    const bool isGift = data.isGuide && GameManager::Instance().GetBoostFirstBuy() == 1;
    m_Cost_Text.SetText(isGift ? "0" : GeneralText(data.needMoney));
    tips = data.tips;
}

void TipsPanel::OnEnterClick() {
    if (const auto buyer = std::exchange(tips, nullptr)) buyer->EnterBuy();
    Recycle();
}

}  // namespace ringside::GameFramework::UI
