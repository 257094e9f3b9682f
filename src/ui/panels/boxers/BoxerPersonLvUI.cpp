#include "ui/panels/boxers/BoxerPersonLvUI.h"

#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/MoneyText.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/ReporterEventDefine.h"
#include "tutorial/GuideSystem.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {
namespace {

constexpr auto kPlacement = SlotIdDefine::RewardAdsID21807;
constexpr int kRewardCoins = 20;

}  // namespace

void BoxerPersonLvUI::OnOpen() {
    currBoxerData = BoxerManager::Instance().currBoxer();
    if (currBoxerData) ReshUI();
    m_DoubleGainBtn_Btn.SetInteractable(AdsMgr::Instance().RewardAdsIsReady(kPlacement));
}

void BoxerPersonLvUI::ReshUI() const {
    const BoxerPersonData& boxer = *currBoxerData;
    m_Head_Img.SetSprite("boxerIcon", boxer.boxerInfoConfig->icon);
    m_CurrMtxt_Text.SetText(MultiplierText(boxer.currMutiple()));
    m_NextMtxt_Text.SetText(MultiplierText(boxer.NextLvMutiple()));
    m_Rewardtxt_Text.SetText(ViewExtension::ToTextStr(boxer.RewardGolds));
    m_CurLv_Text.SetText(fmt::format("Lv {}", boxer.Level));
    m_NextLv_Text.SetText(fmt::format("Lv {}", boxer.Level + 1));
}

void BoxerPersonLvUI::OnGainBtnClick() {
    ReportCount(ReporterEventDefine::Boxer_Lvup_Normal_Click);
    TakeLevel(m_GainBtn_Btn, 1);
}

void BoxerPersonLvUI::OnDoubleGainBtnClick() {
    ReportCount(ReporterEventDefine::Boxer_Lvup_Further_Click);
    const auto LookAdsBack = [this, offer = m_offer](bool isWatched) {
        if (offer == m_offer) TakeLevel(m_DoubleGainBtn_Btn, isWatched ? 2 : 1);
    };
    AdsMgr::Instance().PlayRewardAds(kPlacement, {this, LookAdsBack});
}

void BoxerPersonLvUI::TakeLevel(const BoundButton& from, int factor) {
    const auto boxer = std::exchange(currBoxerData, nullptr);
    if (!boxer) return;
    ++m_offer;
    // If the world has changed behind the window, the level waits for the player's return.
    if (boxer->isCanLv && boxer == BoxerManager::Instance().currBoxer()) {
        GameManager::Instance().CreateMoneyFlyEffect(from.Position(), FlyingCoin::Money, kRewardCoins,
                                                     boxer->RewardGolds * factor, nullptr, false);
        BoxerManager::Instance().LevelUpCurrBoxer();
    }
    BoxerManager::Instance().CloseBoxerLvUI();
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::CliclBoxerLvUp);
    PlaySound(AudioDefine::GetGlods);
}

}  // namespace ringside::GameFramework::UI
