#include "ui/panels/boxers/ChangeBoxerPanel.h"

#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "engine/core/NumberText.h"
#include "framework/util/Money.h"
#include "framework/util/MoneyText.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {
namespace {

constexpr int kLastTier = 5;
constexpr Vector2 kCardAlone{0, -24};
constexpr Vector2 kCardBesideNext{-250, -24};

BigInteger CostOf(const ReplaceBoxerItemData& tier) {
    return Util::GetPowByString(tier.cost, true, true);
}

}  // namespace

void ChangeBoxerPanel::OnAwake() {
    Listen(LogicEvent::Logic_RefreshMoney, &ChangeBoxerPanel::RefreshMoney);
    // All of it, or a signing would put the last world's tier into this one.
    Listen(LogicEvent::Logic_RefreshMatchId, &ChangeBoxerPanel::RefreshData);
}

void ChangeBoxerPanel::RefreshData(const Args&) {
    const auto curData = GameManager::Instance().GetCurReplaceBoxer();
    nextData = curData->id < kLastTier ? GameManager::Instance().GetReplaceBoxerItemById(curData->id + 1) : nullptr;
    ShowEnergyIcon(m_Shandian1_Img);
    ShowEnergyIcon(m_Shandian2_Img);
    m_MuOri_Text.SetText("x " + GeneralText(curData->mu));
    m_OrignalImg_Img.SetAnchoredPosition(nextData ? kCardBesideNext : kCardAlone);
    m_EndImg_Img.SetActive(nextData != nullptr);
    m_Cost_Text.SetText(nextData ? ViewExtension::ToTextStr(CostOf(*nextData)) : Localization::Get("PRICE_MAX"));
    RefreshMoney();
    if (!nextData) return;
    m_EndMu_Text.SetText("x " + GeneralText(nextData->mu));
    m_EndSuperMoney_Text.SetText(fmt::format("+ {}", nextData->surperMoney));
}

void ChangeBoxerPanel::RefreshMoney() const {
    m_SignBtn_Btn.SetInteractable(CanSign());
    m_Cost_Text.SetColor(nextData && !CanSign() ? FigureColor::kLacking : FigureColor::kPlain);
}

bool ChangeBoxerPanel::CanSign() const {
    return nextData && GameManager::Instance().GetCurMoney() >= CostOf(*nextData);
}

void ChangeBoxerPanel::OnSignBtnClick() const {
    if (!CanSign()) return;
    MsgDispatcher::SendMessage(LogicEvent::Logic_ChangeBoxer, {nextData});
    Recycle();
    MsgDispatcher::SendMessage(LogicEvent::Logic_OpenDocEffectPanel);
}

}  // namespace ringside::GameFramework::UI
