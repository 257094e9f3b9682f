/*
 * Shows one offer of offline money and sees it through to its payment. RefreshData opens the offer
 * and registers the amount with GameManager as on its way. The buttons settle it through Pay,
 * which sends the money off by message, and quitting settles it through PayAtQuit, which books it
 * directly. Both empty gainMoney as they take it, and that is what keeps a second payment from
 * happening.
 */
#include "ui/panels/rewards/OffLinePanel.h"

#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/module/QuitWatcher.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/MoneyText.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/GameRepoter.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside::GameFramework::UI {
namespace {

/// The super employee who lengthens the offline earnings.
constexpr int kOfflineEmployee = 1;

}  // namespace

void OffLinePanel::OnAwake() {
    QuitWatcher::Instance().quitting.Add({this, &OffLinePanel::PayAtQuit});
}

void OffLinePanel::RefreshData(const Args& arg) {
    // An offer that is still open is not lost to the new one.
    if (gainMoney) Pay(1);
    // Raised with each offer, so an advertisement begun under offer 3 finds 4 here and pays
    // nothing.
    ++m_offer;
    timeSdk = arg.Get<int>(0);
    gainMoney = arg.Get<BigInteger>(1);
    // Whoever settles the offer must take this same amount off again.
    GameManager::Instance().AddOnItsWay(*gainMoney, true);

    m_GainMoneyLbl_Text.SetText(ViewExtension::ToTextStr(*gainMoney));
    m_TimeTxt_Text.SetText(TimeHelper::ToDDHHMMSS(timeSdk) + "/" +
                           TimeHelper::ToDDHHMMSS(SuperEmployeeManager::Factors().OffLineMaxTime));
    // Without a boxer for the current world the picture stays as it was.
    if (const auto boxer = BoxerManager::Instance().GetBoxerByWorldID(GameManager::Instance().GetCurMatchId())) {
        m_Person_Img.SetSprite("boxerIcon", boxer->boxerInfoConfig->icon);
    }
}

void OffLinePanel::OnGainBtnClick() {
    ReportCount("Off_line_Normal_Click");
    GameRepoter::Instance().RepoterOffline_Reward_Time(ReporterEventDefine::Offline_Reward_Time, timeSdk);
    Pay(1);
    PlaySound(AudioDefine::GetGlods);
}

void OffLinePanel::OnDoubleGainBtnClick() {
    ReportCount("Off_line_Further_Click");
    GameRepoter::Instance().RepoterOffline_Reward_Time(ReporterEventDefine::Offline_Dubble_Time, timeSdk);
    // The number is copied at the tap, while m_offer is read when the advertisement ends. One that
    // is broken off pays nothing and leaves the offer open.
    const auto PlayAdsCallBack = [this, offer = m_offer](bool IsLookOver) {
        if (IsLookOver && offer == m_offer) Pay(2);
    };
    AdsMgr::Instance().PlayRewardAds(SlotIdDefine::RewardAdsID21682, {this, PlayAdsCallBack});
    PlaySound(AudioDefine::GetGlods);
}

void OffLinePanel::OnCloseBtnClick() {
    Pay(2);
}

void OffLinePanel::OnSkipClick() {
    Pay(1);
    MsgDispatcher::SendMessage(LogicEvent::Logic_OpenSuperEmployMainPlane,
                               {SuperEmployeeManager::Instance().GetSuperEmployeeById(kOfflineEmployee)});
}

void OffLinePanel::Pay(int factor) {
    // The amount is taken out before anything is sent, so a second call finds none and only hides
    // the panel.
    if (const auto amount = std::exchange(gainMoney, std::nullopt)) {
        // The plain amount was registered, so the plain amount is removed, whatever the factor.
        // For an offer of 500 and a factor of 2, 500 goes off the register and the message carries
        // 1000.
        GameManager::Instance().RemoveOnItsWay(*amount);
        MsgDispatcher::SendMessage(LogicEvent::Logic_GetOffLineMoney, {*amount * factor, m_MoneyImg_Go.Position()});
    }
    Hide();
}

void OffLinePanel::PayAtQuit() {
    // If Pay came first, gainMoney is empty and nothing is added here.
    if (const auto amount = std::exchange(gainMoney, std::nullopt)) {
        GameManager::Instance().RemoveOnItsWay(*amount);
        GameManager::Instance().AddMoney(*amount, true);
    }
}

}  // namespace ringside::GameFramework::UI
