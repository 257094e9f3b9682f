/*
 * Runs the wheel from the advertisement to the prize, next to the draw and the day's gift.
 * PlayCallBack picks the sector before anything moves, and Spin merely turns the wheel to it.
 * RoundOver then pays and starts the effects. Between Spin and payment the prize lives in
 * currItemId and IsRound, and PayPrize also runs at quitting and on destruction, so a spin that is
 * cut short still pays. The counters are redrawn when messages report a change.
 */
#include "ui/panels/wheel/LuckyWheel.h"

#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "energy/effects/MoneyEffect.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/module/QuitWatcher.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/StringTools.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/ReporterEventDefine.h"
#include "tutorial/GuideSystem.h"
#include "ui/main/common/ViewHelpers.h"
#include "ui/panels/wheel/SuperCashPanels.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr int kSectors = 8;
/// A roll between two neighbours gives the sector of the first.
constexpr std::array<int, kSectors> sectorArea{10, 25, 35, 50, 60, 75, 85, 100};
// The prize of each sector, by the same index as the other two tables. The jackpot's 1004 must
// stay unique, because RoundOver knows the jackpot by its item and not by its sector.
constexpr std::array<int, kSectors> itemsID{1002, 1001, 1003, 1001, 1002, 1001, 1004, 1001};
/// The turn, in degrees, that brings each sector under the pointer.
constexpr std::array<int, kSectors> powerArea{22, 65, 115, 155, 200, 250, 292, 336};
constexpr int kSmallSector = 1;
constexpr int kJackpotSector = 6;

// A full pot is always won, and one that is nearly empty never.
constexpr int kFullPool = 40;
constexpr int kLowPool = 5;
// The gauge rises by kGaugeStep for each diamond: an empty pot puts it at -280, 20 diamonds at
// -165 and a full pot of 40 at -50.
constexpr float kGaugeEmptyY = -280;
constexpr float kGaugeStep = 5.75f;

constexpr int kFullTurn = 360;
constexpr int kExtraTurns = 2;
constexpr float kSpinSeconds = 2;
constexpr float endMoneyDoScale = 1.1f;
constexpr float gainMoneyEffectTime = 0.1f;

// An unknown id counts as 0 diamonds.
int DiamondsOf(int itemId) {
    const auto item = GameManager::Instance().GetLuckyWheelDataById(itemId);
    return item ? item->addUp : 0;
}

}  // namespace

// The pot decides first, and the roll counts only from 6 to 39 diamonds.
int WheelSector(int pool, int roll) {
    if (pool >= kFullPool) return kJackpotSector;
    if (pool <= kLowPool) return kSmallSector;
    // Below 10 the roll itself names the sector: 3 gives sector 3, while 8 and 9, which have none,
    // give sector 1.
    if (roll < sectorArea.front()) return roll < kSectors ? roll : kSmallSector;
    // From 10 on, the loop stops at the first upper bound that the roll does not pass. Roll 10 or
    // 25 gives sector 0, 26 gives sector 1, and 86 to 100 give sector 6, the jackpot. Sector 7
    // comes only from a roll of 7. A roll above 100 would run past the table, and at() would
    // throw.
    int sector = 0;
    while (roll > sectorArea.at(sector + 1)) ++sector;
    return sector;
}

void LuckyWheel::OnAwake() {
    QuitWatcher::Instance().quitting.Add({this, &LuckyWheel::PayPrize});
    for (int sector = 0; sector < kSectors; ++sector) {
        // The jackpot has no fixed amount to print.
        if (sector == kJackpotSector) continue;
        const BoundText amount = Bind(fmt::format("wheelBg/wheel#go/Sector{}/Amount", sector));
        amount.SetText(fmt::format("+{}", DiamondsOf(itemsID[sector])));
    }
}

void LuckyWheel::OnOpen() {
    AdsMgr::Instance().RewardAdsIsReady(SlotIdDefine::RewardAdsID21806);
    Listen(Logic_RefreshAddUpStone, &LuckyWheel::RefreshAddUpStone);
    Listen(Logic_RefreshDayGiftTime, &LuckyWheel::SetDayBtn);
    Listen(Logic_RefreshBoostItem, &LuckyWheel::RefreshStone);
    Listen(Logic_RefreshSuperCash, &LuckyWheel::RefreshSuperCash);
    UpdateView();
}

void LuckyWheel::OnClose() {
    StopListening();
}

void LuckyWheel::OnDestroy() {
    // Does nothing unless a spin was still running.
    PayPrize();
}

// What it shows.

void LuckyWheel::UpdateView() const {
    RefreshAddUpStone();
    RefreshStone();
    SetDayBtn();
}

void LuckyWheel::RefreshAddUpStone() const {
    const int pool = GameManager::Instance().GetLuckyWheelAddUp();
    m_AddUpStone_Text.SetNumber(pool);
    // The gauge stops at the full mark, though the number beside it goes on counting.
    m_CashPool_Go->SetLocalPosition({0, kGaugeEmptyY + kGaugeStep * static_cast<float>(std::min(pool, kFullPool)), 0});
}

void LuckyWheel::RefreshStone() const {
    // The balance also decides whether a draw can be tapped, so a change of it has to come through
    // here and not only through RefreshSuperCash.
    m_SuperEmployeeBtn_Btn.SetInteractable(GameManager::Instance().GetStone() >= spendStone);
    RefreshSuperCash();
}

void LuckyWheel::RefreshSuperCash() const {
    m_PlayerMoney_Text.SetNumber(GameManager::Instance().GetStone());
}

void LuckyWheel::SetDayBtn() const {
    const int secondsLeft = GameManager::Instance().GetDayGiftTime();
    // Zero or less means that the gift is ready. The button then shows its plain label, and
    // otherwise the number and the time left.
    const bool isReady = secondsLeft <= 0;
    m_DayGift_Btn.SetInteractable(isReady);
    m_DayGift_Btn.SetSprite("SE_LuckWheel", isReady ? "SE4_anniu" : "gray");
    m_WithoutTxt_Text.SetActive(isReady);
    m_GiftNum_Text.SetActive(!isReady);
    m_CountDown_Text.SetActive(!isReady);
    m_CountDown_Text.SetText(
        StringTools::Format(Localization::Get("IDS_COMMON_3036"), {TimeHelper::ToDDHHMMSS(secondsLeft)}));
}

// Buttons.

void LuckyWheel::OnWatchAdsBtnClick() {
    ReportCount(ReporterEventDefine::Ad_turntable_Click);
    // A new spin would overwrite currItemId before the running one has paid it. The tap is counted
    // all the same.
    if (IsRound) return;
    AdsMgr& ads = AdsMgr::Instance();
    // The callback holds a handle and is registered under the advertisement manager, not the
    // window, so it can still run and grant the prize when the window is gone.
    const auto onClosed = [wheel = Handle<LuckyWheel>{this}](bool watched) { PlayCallBack(wheel, watched); };
    ads.PlayRewardAds(SlotIdDefine::RewardAdsID21806, {&ads, onClosed});
}

void LuckyWheel::OnSuperEmployeeBtnClick() const {
    // When the diamonds fall short, RequestDraw has already opened the other panel.
    if (!RequestDraw()) return;
    GameManager::Instance().ReductStone(spendStone);
    MsgDispatcher::SendMessage(Logic_OpenDrawCardPanel);
}

void LuckyWheel::OnDayGiftClick() const {
    MsgDispatcher::SendMessage(Logic_GetDayGift);
    RefreshSuperCash();
}

void LuckyWheel::OnCloseBtnClick() const {
    MsgDispatcher::SendMessage(Logic_CloseLuckyWheel);
}

// The spin.

void LuckyWheel::PlayCallBack(Handle<LuckyWheel> wheel, bool IsLookOver) {
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickLuckyWheel);
    if (!IsLookOver) return;
    // The pot is read after the advertisement, so what was added meanwhile counts.
    const int sector =
        WheelSector(GameManager::Instance().GetLuckyWheelAddUp(), RandomHelper::Random(0, sectorArea.back()));
    if (wheel) {
        wheel->Spin(sector);
    } else {
        // The advertisement was watched, even if the window did not outlast it.
        MsgDispatcher::SendMessage(Logic_GetLuckyWheelItem, {itemsID[sector]});
    }
}

void LuckyWheel::Spin(int sector) {
    // Both are set before the tween starts, so from here on an interruption pays the right item.
    currItemId = itemsID[sector];
    IsRound = true;
    const auto turn = [this](float degrees) { m_Wheel_Go->SetLocalEulerAngles({0, 0, degrees}); };
    // Two full turns come on top of the sector's own angle: sector 1 ends at 65 + 720 = 785
    // degrees. Each spin starts again from 0.
    const int end = powerArea[sector] + kExtraTurns * kFullTurn;
    Tweens::Value(*this, 0, static_cast<float>(end), kSpinSeconds, {this, turn})
        .OnComplete({this, &LuckyWheel::RoundOver});
}

void LuckyWheel::RoundOver() {
    // Payment comes before the effects, which need only currItemId, and that outlives it.
    PayPrize();
    over1->Play();
    if (currItemId == itemsID[kJackpotSector]) {
        jackOut->Play();
        PlaySound(AudioDefine::UnLockWorld);
    } else if (const int diamonds = DiamondsOf(currItemId); diamonds > 0) {
        ThrowDiamonds(diamonds);
        PlaySound(AudioDefine::GetGlods);
    }
}

void LuckyWheel::PayPrize() {
    // The flag is cleared before the message goes out, so of the several callers only the first
    // one pays.
    if (std::exchange(IsRound, false)) MsgDispatcher::SendMessage(Logic_GetLuckyWheelItem, {currItemId});
}

void LuckyWheel::ThrowDiamonds(int count) {
    // The burst hangs under the top group and not under this window.
    Node* burst = Instantiate(ResPathDefine::WidgetPath::GetSuperMoneyEffect, FindNode("UI Group - Top"));
    burst->GetComponent<MoneyEffect>()->SetOrignal(m_StartGo_Go.Position(), m_AddUpStone_Text.Position(), 0, kFullTurn,
                                                   count, 0, {this, &LuckyWheel::DoCallBack}, true);
}

void LuckyWheel::DoCallBack() {
    Node& gauge = *m_CashPool_Go.GetNode();
    // A pulse lasts 0.2 seconds, up to 1.1 and back to 1. A running one is ended first, or both
    // would set the gauge's scale.
    cashBgDo.Kill();
    cashBgDo = Tweens::Sequence(gauge)
                   .Append(Tweens::Scale(gauge, {endMoneyDoScale, endMoneyDoScale, 1}, gainMoneyEffectTime))
                   .Append(Tweens::Scale(gauge, Vector3{1}, gainMoneyEffectTime));
}

}  // namespace ringside::GameFramework::UI
