/*
 * Runs the research panel: it shows the face for the current state, takes gold to start a
 * research, and shortens it by advertisement or ends it for diamonds. Price, progress and state
 * arrive as bus messages. The buttons answer with messages too, and the state message they send is
 * one this panel listens to itself, so a click changes its face by the same path as a change from
 * elsewhere.
 */
#include "ui/main/rooms/GroupResearchUI.h"

#include "club/ClubIds.h"
#include "club/RoomManager.h"
#include "club/rooms/RoomData.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"
#include "engine/canvas/CanvasQueries.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/Money.h"
#include "framework/util/MoneyText.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/GameRepoter.h"
#include "ui/main/common/ViewHelpers.h"

#include <algorithm>
#include <cmath>

namespace ringside {

// A full price of 100 costs 70 at progress 0.3, and 25 at 0.9, where the least share applies. A
// price of 10 at 0.9 comes to 2.5 and rounds to 2.
int ResearchDiamondPrice(int fullPrice, float progress) {
    constexpr float kLeastShare = 0.25f;
    // Halves round to even.
    return static_cast<int>(std::nearbyint(std::max(1 - progress, kLeastShare) * static_cast<float>(fullPrice)));
}

}  // namespace ringside

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr auto kPlacement = SlotIdDefine::RewardAdsID21685;
constexpr int kSecondsPerAdvertisement = 1800;
constexpr double kSecondsBetweenAdChecks = 5;
constexpr double kExtraRestAfterAd = 3;

}  // namespace

void GroupResearchUI::OnAwake() {
    Listen(Logic_ChangeGroupResearchState, &GroupResearchUI::SetGroupResearchState);
    Listen(Logic_SetGroupResearchTimes, &GroupResearchUI::SetGroupResearchTimes);
    Listen(Logic_GroupResearchUI, &GroupResearchUI::SynPoint);
    Listen(Logic_SetGroupResearchUIData, &GroupResearchUI::SetGroupResearchUIData);
    Listen(Logic_RefreshMoney, &GroupResearchUI::SetTextColor);
}

void GroupResearchUI::OnOpen() {
    SetAdsIsReady(AdsMgr::Instance().RewardAdsIsReady(kPlacement));
}

// Expects the gold price as a string, the full diamond price and the duration in seconds.
// MaxNeedDiamond keeps the full price, because each report of progress works out needDiamond from
// it afresh.
void GroupResearchUI::SetGroupResearchUIData(const Args& args) {
    if (args.Size() == 0) return;
    needGlods = Util::GetPowByString(args.Get<std::string>(0), true, true);
    needDiamond = MaxNeedDiamond = args.Get<int>(1);
    needGlodsText.SetText(ViewExtension::ToTextStr(needGlods));
    m_TxtNeedTimes_Text.SetText(TimeHelper::ToDDHHMMSS(args.Get<int>(2)));
    SetTextColor();

    // Until the first report of progress, the second face must not show the last research's figures.
    needDiamondText.SetNumber(needDiamond);
    m_RectProgress_Img.SetFillAmount(0);
    m_TxtResearchCurrTime_Text.SetText(m_TxtNeedTimes_Text.GetText());
}

// A message without a state leaves the faces alone. Otherwise one face at most is active, and a
// state outside these three hides them all.
void GroupResearchUI::SetGroupResearchState(const Args& args) const {
    if (args.Size() == 0) return;
    const auto state = args.Get<EGroupResearch>(0);
    m_State_1_Go.SetActive(state == EGroupResearch::Start);
    m_State_2_Go.SetActive(state == EGroupResearch::Research);
    m_State_3_Go.SetActive(state == EGroupResearch::ResearchOver);
}

void GroupResearchUI::SetGroupResearchTimes(const Args& args) {
    const float progress = args.Get<float>(0);
    needDiamond = ResearchDiamondPrice(MaxNeedDiamond, progress);
    needDiamondText.SetNumber(needDiamond);
    m_RectProgress_Img.SetFillAmount(progress);
    m_TxtResearchCurrTime_Text.SetText(args.Get<std::string>(1));
    // Progress reports double as the clock for asking about advertisements. The question is
    // repeated while none is ready, and then more than five seconds after the last answer.
    if (!AdsIsReady && Time::Now() - CheckAdsIsReadyTimer > kSecondsBetweenAdChecks) {
        SetAdsIsReady(AdsMgr::Instance().RewardAdsIsReady(kPlacement));
    }
}

void GroupResearchUI::SynPoint(const Args& args) {
    if (!m_Root_Rect) return;
    // Only the height follows the point; x stays at 0. The panel is moved before Keep is called,
    // so that Keep starts from the new place.
    m_UIRoot_Rect.SetAnchoredPosition({0, ScreenToLocalPoint(*m_Root_Rect.GetNode(), args.Get<Vector2>(0)).y});
    // Below the last room, midway down a long tower, the face's buttons reach under the bar.
    const Node* face = nullptr;
    for (const BoundNode* state : {&m_State_1_Go, &m_State_2_Go, &m_State_3_Go}) {
        if (state->GetNode() && state->GetNode()->ActiveSelf()) face = state->GetNode();
    }
    m_clearOfBar.Keep(m_UIRoot_Rect.GetNode(), face);
}

// The comparison is strict: with a price of 500, a balance of 500 is refused and 501 is accepted.
// OnBtnResearchClick uses the same limit, and the two must change together.
void GroupResearchUI::SetTextColor() const {
    // Grey and red exactly when a tap would be refused, as the other prices are.
    const bool canPay = GameManager::Instance().GetCurMoney() > needGlods;
    m_BtnResearch_Btn.SetInteractable(canPay);
    needGlodsText.SetColor(canPay ? needGlodsColor : FigureColor::kLacking);
}

// Restarts the wait whatever the answer, so a refusal is not followed by a question at every
// report.
void GroupResearchUI::SetAdsIsReady(bool isReady) {
    AdsIsReady = isReady;
    m_BtnLookads_Btn.SetInteractable(isReady);
    CheckAdsIsReadyTimer = Time::Now();
}

void GroupResearchUI::OnBtnResearchClick() const {
    if (GameManager::Instance().GetCurMoney() <= needGlods) {
        PlaySound(AudioDefine::UnClickAudio);
        return;
    }
    PlaySound(AudioDefine::click);
    GameManager::Instance().ReductMoney(needGlods);
    MsgDispatcher::SendMessage(Logic_ChangeGroupResearchState, {EGroupResearch::Research});
    const int researchId = RoomManager::Instance().CurrGroup()->Data()->GroupResearchData->Sid;
    // The remainder drops whole multiples of kRoomIdsPerWorld, so researches at the same place in
    // different worlds are counted under one number.
    GameRepoter::Instance().SaveResearchCount(researchId % kRoomIdsPerWorld);
    MsgDispatcher::SendMessage(Logic_ClickGroupResearch);
}

void GroupResearchUI::OnBtnLookadsClick() {
    AdsMgr::Instance().PlayRewardAds(kPlacement, {this, &GroupResearchUI::PlayAdsCallBack});
    ReportCount(ReporterEventDefine::Research_accelerate_Click);
}

// The button goes grey whether or not the advertisement was watched to the end; the time is
// granted only if it was.
void GroupResearchUI::PlayAdsCallBack(bool IsLookOver) {
    if (IsLookOver) MsgDispatcher::SendMessage(Logic_LookAdsGroupResearch, {kSecondsPerAdvertisement});
    SetAdsIsReady(false);
    // Must follow SetAdsIsReady, which sets the timer to now. An advertisement that ends at second
    // 100 leaves 103, so the next question waits until after second 108.
    CheckAdsIsReadyTimer += kExtraRestAfterAd;
}

// Charges the price from the latest progress report. Unlike gold, a balance equal to the price is
// enough, and a shortage leads to the super-cash panel.
void GroupResearchUI::OnBtnUseDiamondClick() const {
    if (GameManager::Instance().GetStone() < needDiamond) {
        MsgDispatcher::SendMessage(Logic_OpenSuperCashPanel);
        PlaySound(AudioDefine::UnClickAudio);
        return;
    }
    PlaySound(AudioDefine::click);
    GameManager::Instance().ReductStone(needDiamond);
    MsgDispatcher::SendMessage(Logic_ChangeGroupResearchState, {EGroupResearch::ResearchOver});
}

void GroupResearchUI::OnBtnRemoveClick() const {
    MsgDispatcher::SendMessage(Logic_RemoveGroupResearch);
    PlaySound(AudioDefine::RoomBuild);
}

}  // namespace ringside::GameFramework::UI
