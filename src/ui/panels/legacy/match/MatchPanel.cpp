/*
 * Builds one row for each world and gathers what the other worlds have earned. A new choice
 * redraws all the rows, since the mark has to leave one and appear on another. Both gather buttons
 * end in the same message with a different multiplier, and the doubled one goes through a rewarded
 * ad first.
 */
#include "ui/panels/legacy/match/MatchPanel.h"

#include "economy/GameManager.h"
#include "framework/resource/ResPathDefine.h"
#include "services/ads/AdsMgr.h"
#include "ui/framework/UITools.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr int kAdvertisedFactor = 2;

}  // namespace

void MatchPanel::OnAwake() {
    Listen(Logic_RefreshMatchPanel,
           [this](const Args& args) { ShowChosen(args.Get<std::shared_ptr<MatchItemData>>(0)->id); });
    const GameManager& game = GameManager::Instance();
    for (const auto& [id, world] : game.GetMatchDic()) {
        items[id] = UITools::CreateUIWidget(m_List_Go.GetNode(), ResPathDefine::WidgetPath::MatchItem);
    }
    // The loop above creates the rows without records, so this call has to follow it to fill them.
    ShowChosen(game.GetCurMatchId());
}

void MatchPanel::ShowChosen(int curId) const {
    const GameManager& game = GameManager::Instance();
    for (const auto& [id, row] : items) row->RefreshData({game.GetMatchItemDataById(id), curId});
    // Plain gathering is enabled only while the chosen world is the one being played.
    m_GainBtn_Btn.SetInteractable(curId == game.GetCurMatchId());
}

void MatchPanel::OnGainBtnClick() const {
    ReportCount("Match_Normal_Click");
    Gather(1, m_GainBtn_Btn);
}

void MatchPanel::OnGainBtnDoubleClick() {
    ReportCount("Match_Further_Click");
    AdsMgr::Instance().PlayRewardAds(SlotIdDefine::RewardAdsID21686, {this, &MatchPanel::PlayAdsCallBack});
}

void MatchPanel::PlayAdsCallBack(bool isWatched) const {
    // If the ad wasn't watched, no request is sent.
    if (isWatched) Gather(kAdvertisedFactor, m_GainBtnDouble_Btn);
}

void MatchPanel::Gather(int multiplier, const BoundButton& button) const {
    MsgDispatcher::SendMessage(Logic_GainOffLineMoney, {multiplier, button.Position(), m_Down_Go.GetNode()});
}

}  // namespace ringside::GameFramework::UI
