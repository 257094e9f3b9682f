/*
 * Shows how far the player has climbed the day's steps and how long the speed-up still runs.
 * Opening, and each of the two refresh messages, leads to RefreshData, which redraws everything
 * from GameManager and restarts the countdown. A tap plays an advertisement, whose callback asks
 * for the next step by message.
 */
#include "ui/panels/rewards/WatchAds.h"

#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "framework/time/TimeHelper.h"
#include "framework/time/TimeManager.h"
#include "framework/util/StringTools.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/ReporterEventDefine.h"
#include "tutorial/GuideSystem.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

// Not a method, so that the step is granted even if the panel is gone by then.
void PlayAdsCallBack(bool IsLookOver) {
    GameManager& game = GameManager::Instance();
    // The tutorial moves on even if the advertisement was broken off. Only the step depends on its
    // being watched.
    game.SetWatchAdsGuide(true);
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::LookADS);
    if (IsLookOver) MsgDispatcher::SendMessage(Logic_WatchAds, {game.GetCurWatchItemData()});
}

}  // namespace

void WatchAds::OnOpen() {
    Listen(Logic_RefreshWatchAds, &WatchAds::RefreshData);
    Listen(Logic_RefreshMatchItemRender, &WatchAds::RefreshData);
    RefreshData();
}

void WatchAds::OnClose() {
    StopListening();
    // The countdown's handlers write to this window's label, so it ends with the window.
    TimeManager::RemoveTime(timeId);
}

void WatchAds::RefreshData() {
    const GameManager& game = GameManager::Instance();
    // The current record is present even when the ladder is done, and then carries the id
    // kNoStepLeft.
    m_GainBtn_Btn.SetInteractable(game.GetCurWatchItemData()->id != GameManager::kNoStepLeft);
    m_GainMoneyLbl_Text.SetText(
        StringTools::Format(Localization::Get("IDS_COMMON_2006"), {game.GetCurMatchItemData()->name}));
    // The last step's key is the full bar: progress 2 with a last key of 8 fills 0.25. Without the
    // casts the division would be whole and give 0 until the end. The list must not be empty.
    m_Progress_Img.SetFillAmount(static_cast<float>(game.GetWatchAdsProgress()) /
                                 static_cast<float>(game.GetWatchAdsData().back().first));
    InitTimeCountDown();
}

void WatchAds::InitTimeCountDown() {
    const int sec = GameManager::Instance().GetWatchCurTime();
    // A refresh can arrive while a countdown runs, and two of them would write to the same label
    // in turn.
    TimeManager::RemoveTime(timeId);
    // Written at once, so the label does not wait for the first tick.
    ShowTimeLeft(sec);
    timeId = TimeManager::SetCountDown(sec, {this, [this] { ShowTimeLeft(0); }},
                                       {this, [this](int, int secondsLeft) { ShowTimeLeft(secondsLeft); }});
}

void WatchAds::ShowTimeLeft(int seconds) const {
    m_CountdownTime_Text.SetText(
        StringTools::Format(Localization::Get("IDS_COMMON_2007"), {TimeHelper::ToDDHHMMSS(seconds)}));
}

void WatchAds::OnGainBtnClick() const {
    ReportCount(ReporterEventDefine::Ad_Video_accelerate_Click);
    AdsMgr::Instance().PlayRewardAds(SlotIdDefine::RewardAdsID21683, PlayAdsCallBack);
}

void WatchAds::OnCloseBtnClick() const {
    MsgDispatcher::SendMessage(Logic_CloseWatchAds);
}

}  // namespace ringside::GameFramework::UI
