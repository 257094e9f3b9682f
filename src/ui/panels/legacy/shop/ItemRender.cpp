/*
 * Runs one business row, which is either locked with a price or open with a batch price and a
 * timed cycle. RefreshData switches between the two and starts the cycle. When the cycle ends, the
 * money is collected at once if the ring girl's gain flag is set, and otherwise on a click.
 * Purchases take the money here but leave the change of level or lock to whoever handles the
 * message.
 */
#include "ui/panels/legacy/shop/ItemRender.h"

#include "economy/GameManager.h"
#include "framework/time/TimeManager.h"
#include "framework/util/Util.h"
#include "ui/framework/UITools.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr int kLateMilestoneStep = 100;
constexpr float kPercent = 100;

constexpr float kModelScale = 115;
constexpr Vector3 kModelAngles{0, 225, 0};
constexpr Vector3 kFloorPosition{-6, 0, 708};
constexpr Vector3 kShelterPosition{-6.1f, 407, 740};

/// The place of the unlock price in a record's lists of coefficients.
constexpr int kUnlock = 2;

// The index is cut to a whole number, so 4.7 counts as 4. Both lists must be present and reach
// this place, or the access throws.
BigInteger UnlockPrice(const UserVariable& item) {
    return Util::GetOpenNum(item.moneyRelevant.value().at(kUnlock), std::trunc(item.indexRelated.value().at(kUnlock)));
}

// The factor grows by one power for each level above the first. With a base of 2, levels 0 and 1
// give 1, level 2 gives 2 and level 4 gives 8.
float OwnFactor(const RingGirlItemData& girl) {
    return static_cast<float>(std::pow(girl.function.at(0), std::max(0, girl.levelOne - 1)));
}

Node& PlaceModel(Node& row, const std::string& name, Vector3 position) {
    Node& model = UITools::CreateUIWidget(&row, "Prefabs/Entity/floor/" + name)->GetNode();
    model.SetLocalScale(Vector3{kModelScale});
    model.SetLocalEulerAngles(kModelAngles);
    model.SetLocalPosition(position);
    return model;
}

}  // namespace

int NextMilestone(const std::vector<int>& steps, int level) {
    int milestone = 0;
    for (const int step : steps) {
        milestone += step;
        // A milestone already reached doesn't count: steps of 10, 15 and 25 put the milestones at
        // 10, 25 and 50, so level 10 gives 25.
        if (milestone > level) return milestone;
    }
    // Here milestone is the sum of the steps. With a sum of 50, level 170 gives 170 + 100 - 20 =
    // 250, and level 150, itself a milestone, gives 250 too. Without steps the sum is 0, and level
    // 30 gives 100.
    return level + kLateMilestoneStep - (level - milestone) % kLateMilestoneStep;
}

void ItemRender::OnAwake() {
    Listen(Logic_RefreshBatBuy, &ItemRender::RefreshBatBuy);
    Listen(Logic_RefreshBuyBtnMoneyShow, &ItemRender::RefreshMoney);
}

void ItemRender::RefreshData(const Args& arg) {
    const GameManager& game = GameManager::Instance();
    const auto record = arg.Get<std::shared_ptr<UserVariable>>(0);
    const auto girl = game.GetRingGrilItemByLayer(game.GetCurStage(), record->type);
    // Both members are set only once the girl is found, so a row that has data also has
    // ringGirlData. The other methods rely on this and check data alone, if at all.
    if (!girl) return;
    data = record;
    ringGirlData = girl;
    efficiencyCoe = OwnFactor(*girl) * game.GetWholeRingGrilCoe();
    if (!floor && data->shopImg) floor = PlaceModel(GetNode(), *data->shopImg, kFloorPosition);

    // Without a second item the cycle restarts. With false, the count-down and the bar are left
    // alone, so a level-up doesn't cost the progress made.
    const bool refreshProgcess = arg.Find<bool>(1).value_or(true);
    if (refreshProgcess) {
        StopCycle();
        ShowProgress(0);
        m_ReStartImg_Btn.SetActive(false);
    }
    // A finished cycle that still waits for its click, such as one in a saved record, goes back to
    // waiting instead of running again. EndCycle can't collect here, as gain is false, so it
    // doesn't set off another refill from inside this one.
    const bool awaitsCollection = data->isComplete && !girl->gain;
    if (awaitsCollection) EndCycle();

    m_LockBackGround_Go.SetActive(!data->isOpen);
    m_ShowItemData_Go.SetActive(data->isOpen);
    m_ProgessBg_Go.SetActive(data->isOpen);
    if (!data->isOpen) return ShowLocked();
    ShowOpen();
    if (refreshProgcess && !awaitsCollection) StartCycle();
}

void ItemRender::ShowOpen() {
    UITools::DestroyUIWidget(std::exchange(damBoard, nullptr).Get());
    m_DownPanel_Go.SetActive(true);
    m_BoxNameLbl_Text.SetText(data->name.value_or(""));
    m_LevelShowLbl_Text.SetText(fmt::format("Lv {}", data->level));
    ShowBatchPrice();
}

void ItemRender::ShowLocked() {
    m_ShopName_Text.SetText(data->name.value_or(""));
    m_OpenSpend_Text.SetText(Util::BigToString(UnlockPrice(*data)));
    // EndCycle may have shown this button earlier in the same refill, before the lock was looked
    // at.
    m_ReStartImg_Btn.SetActive(false);
    if (!damBoard) damBoard = PlaceModel(GetNode(), "Shelter", kShelterPosition);
}

void ItemRender::ShowBatchPrice() const {
    m_MoneyBody_Text.SetText(Util::BigToString(BatchPrice(reduceFuel)));
}

// The cycle.

void ItemRender::ShowProgress(float fraction) const {
    m_ProgressBar_Img.SetFillAmount(fraction);
    // Rounding up makes a cycle that has barely begun show 1%.
    m_ProgressNum_Text.SetText(fmt::format("{}%", static_cast<int>(std::ceil(fraction * kPercent))));
}

void ItemRender::StartCycle() {
    const float length = data->time * kMillisecondsPerSecond;
    // With a length of 2000 and 500 left, the bar stands at 1500 / 2000 = 0.75. The lower bound
    // covers a remainder above the length, and a length of 0 is kept out of the division.
    const auto tick = [this, length](int, int left) {
        if (length > 0) ShowProgress(std::max(0.0f, (length - static_cast<float>(left)) / length));
    };
    // This overwrites the former id, so an older count-down has to be stopped first, as
    // RefreshData does. Otherwise StopCycle could no longer cancel it.
    millEvent = TimeManager::Instance().AddCoundDown2(static_cast<std::int64_t>(length),
                                                      {this, [this](int) { EndCycle(); }}, {this, tick});
}

void ItemRender::StopCycle() {
    if (millEvent) TimeManager::RemoveTime(*millEvent);
    millEvent.reset();
}

void ItemRender::EndCycle() {
    StopCycle();
    ShowProgress(0);
    // The flag is set before the collection because the list's answer clears it. In the reverse
    // order it could outlast the refill and mark the new cycle as finished.
    GameManager::Instance().SetDataIsComplete(*data, true);
    if (ringGirlData->gain) {
        Collect();
    } else {
        m_ReStartImg_Btn.SetActive(true);
    }
}

// The list answers by filling the row again, which starts the next cycle.
void ItemRender::Collect() const {
    MsgDispatcher::SendMessage(Logic_RefreshMoney, {data});
    // The purse may now cover more, so the buy buttons are checked again.
    MsgDispatcher::SendMessage(Logic_RefreshBuyBtnMoneyShow);
}

void ItemRender::OnReStartImgClick() const {
    Collect();
    m_ReStartImg_Btn.SetActive(false);
}

// Purchases.

void ItemRender::RefreshMoney() const {
    if (data) m_UpBtn_Btn.SetInteractable(GameManager::Instance().GetCurMoney() >= BatchPrice(reduceFuel));
}

void ItemRender::RefreshBatBuy() {
    if (!data) return;
    // The size has to be set before the price is shown, since BatchPrice reads batCoe.
    batCoe = BatchSize();
    m_BatLbl_Text.SetText(fmt::format("X{}", batCoe));
    ShowBatchPrice();
}

int ItemRender::BatchSize() const {
    const GameManager& game = GameManager::Instance();
    switch (const BuyBatState mode = game.GetBatBuyState()) {
        case BuyBatState::Next:
            return NextMilestone(data->lightDot.value_or(std::vector<int>{}), data->level) - data->level;
        // At least one level is offered, so a player who can't afford any still sees a price.
        case BuyBatState::Max: return std::max(1, game.GetMaxBatMoney(data->level, 0, *data, 1, reduceFuel));
        // The remaining modes carry the batch size as their enum value.
        default: return static_cast<int>(mode);
    }
}

void ItemRender::BuyLevels(float priceFactor) const {
    GameManager& game = GameManager::Instance();
    // The purse is checked again at the click, since the button's state dates from the last
    // message. The price is worked out from the record, so it is taken before the request to raise
    // the level goes out.
    if (!data || game.GetCurMoney() < BatchPrice(priceFactor)) return;
    game.ReductMoney(BatchPrice(priceFactor));
    MsgDispatcher::SendMessage(Logic_UpBtn, {data, batCoe});
    MsgDispatcher::SendMessage(Logic_RefreshBuyBtnMoneyShow);
}

void ItemRender::OnMoneyUnLockBtnClick() const {
    GameManager& game = GameManager::Instance();
    if (!data || game.GetCurMoney() < UnlockPrice(*data)) return;
    game.ReductMoney(UnlockPrice(*data));
    // The row stays locked until RefreshData brings a record with isOpen set.
    MsgDispatcher::SendMessage(Logic_UnLock, {data});
}

BigInteger ItemRender::BatchPrice(float factor) const {
    return GameManager::Instance().GetBatMoney(*data, batCoe, factor);
}

}  // namespace ringside::GameFramework::UI
