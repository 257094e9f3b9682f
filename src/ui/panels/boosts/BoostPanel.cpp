#include "ui/panels/boosts/BoostPanel.h"

#include "economy/GameManager.h"
#include "economy/controls/BoostControls.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/MoneyText.h"
#include "services/analytics/GameRepoter.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr char kDiamondIcon[] = "qj_19";
// The analytics tell the two kinds of goods apart by these, added to their ids.
constexpr int kPackLabels = 100;
constexpr int kBoostLabels = 200;

template <class Row, class Goods>
void Fill(RowList<Row>& rows, const Goods& goods) {
    rows.Show(goods.size(), [&](Row& row, std::size_t index) { row.RefreshData({goods.nth(index)->second}); });
}

}  // namespace

void ShopRow::EnterBuy() {
    if (BringsSomething() && GameManager::Instance().GetStone() >= Price()) Buy();
}

void ShopRow::ShowIcon(const std::string& icon) const {
    m_ItemImage_Img.SetSprite("Alpha", icon);
    m_ItemImage_Img.SetNativeSize();
}

void ShopRow::ShowPrice() const {
    m_StoneLbl_Text.SetNumber(Price());
    m_StoneBg_Btn.SetInteractable(BringsSomething() && GameManager::Instance().GetStone() >= Price());
}

void ShopRow::AskToConfirm(const std::string& describe, const std::string& icon, const std::string& gain) {
    MsgDispatcher::SendMessage(Logic_JumpTips,
                               {TipsNeedData{this, describe, icon, static_cast<double>(Price()), kDiamondIcon, gain}});
}

void BoostItem::RefreshData(const Args& arg) {
    data = arg.Get<RowPtr<std_boost_data>>(0);
    // The tutorial points at the boost that is free.
    auto* marker = GetNode().GetComponentInChildren<GuideArrowMono>(true);
    if (marker && data->id != BoostControl::kFreeFirstBoost) marker->SID = -1;
    ShowIcon(data->boostICON);
    m_multiplier.SetText("x" + std::to_string(data->id));
    m_Time_Text.SetText(TimeHelper::ToDDHHMMSS(data->param));
    ShowPrice();
}

int BoostItem::Price() const {
    const bool isFree = GameManager::Instance().GetBoostFirstBuy() == 1 && data->id == BoostControl::kFreeFirstBoost;
    return isFree ? 0 : data->price;
}

void BoostItem::OnStoneBgClick() {
    AskToConfirm(data->describe, data->boostICON, TimeHelper::ToDDHHMMSS(data->param));
    MsgDispatcher::SendMessage(Logic_OpenTipsPanel);
}

void BoostItem::Buy() {
    if (data->id == BoostControl::kFreeFirstBoost) GuideSystem::SendGuideEvent(GuideConst::OverEvent::BuyItem);
    MsgDispatcher::SendMessage(Logic_BuyBoost, {data});
    GameRepoter::Instance().Repoterfirst_Shop_Buy(data->id + kBoostLabels);
}

void BoostByMoneyItem::OnAwake() {
    ShopRow::OnAwake();
    Listen(Logic_EmployeeUseSkill, [this](const Args& args) {
        if (args.Find<bool>(3) != false) return;
        m_MoneyLbl_Text.SetText(GainText());
        ShowPrice();
    });
}

void BoostByMoneyItem::RefreshData(const Args& arg) {
    data = arg.Get<RowPtr<std_buyMoney_data>>(0);
    ShowIcon(data->boostICON);
    ShowPrice();
    m_MoneyLbl_Text.SetText(GainText());
}

void BoostByMoneyItem::OnStoneBgClick() {
    AskToConfirm(data->describe, data->boostICON, GainText());
}

void BoostByMoneyItem::Buy() {
    MsgDispatcher::SendMessage(Logic_BuyMoney, {data});
    GameRepoter::Instance().Repoterfirst_Shop_Buy(data->id + kPackLabels);
}

bool BoostByMoneyItem::BringsSomething() const {
    return GameManager::Instance().GetAllSecondMoney(data->moneyTime) > 0;
}

std::string BoostByMoneyItem::GainText() const {
    return "+" + ViewExtension::ToTextStr(GameManager::Instance().GetAllSecondMoney(data->moneyTime));
}

void BoostPanel::OnAwake() {
    Fill(items, GameManager::Instance().GetBoostData());
}

void BoostPanel::RefreshData(const Args&) {
    Fill(moneyItems, GameManager::Instance().GetBuyMoneyDic());
}

void BoostPanel::OnCloseBtnClick() const {
    PlaySound(AudioDefine::close);
    Hide();
}

}  // namespace ringside::GameFramework::UI
