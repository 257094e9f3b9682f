/*
 * Runs the world map panel: it binds five map spots, shows which worlds are open or current, and
 * puts two rewarded advertisements behind buttons. Binding fills the spots, waking hangs an item
 * widget on those with a match record, and each refresh then redraws them from GameManager. A
 * refresh also stores the number of open worlds, which both button handlers test before they play
 * an advertisement. A press that cannot go ahead shows a fading hint instead, and a reward message
 * goes out only once the advertisement was watched.
 */
#include "ui/panels/worlds/WorldMap.h"

#include "economy/GameManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/MoneyText.h"
#include "services/ads/AdsMgr.h"
#include "ui/framework/UITools.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr auto kGatherPlacement = SlotIdDefine::RewardAdsID21686;
constexpr auto kSpeedUpPlacement = SlotIdDefine::RewardAdsID21687;
constexpr int kGatherFactor = 2;
constexpr float kHintFadeSeconds = 1;

void OfferEntry(int worldId) {
    MsgDispatcher::SendMessage(Logic_WorldActiveEnterBtn, {worldId});
}

void PlayAllAdsCallBack(bool isWatched) {
    if (!isWatched) return;
    MsgDispatcher::SendMessage(Logic_WatchAllAds);
    PlaySound(AudioDefine::GetGlods);
}

}  // namespace

void WorldMap::AutoInitComponent(Node&) {
    BindClick("BGbtn#btn", [] { OfferEntry(WorldItem::kNoWorld); });
    for (int id = 1; id <= kWorlds; ++id) {
        const std::string spot = fmt::format("middle#go/World{}/", id);
        // World ids start at 1 and the array at 0, so world 3 sits at index 2. The item handle
        // stays empty until OnAwake.
        world[id - 1] = {Bind(spot + "ChoiseBG"), Bind(spot + "LockBG"),
                         Bind(fmt::format("middle#go/WorldItemPoint#go/ItemPoint{}", id))};
        BindClick(spot + "WroldClick", {this, [id] {
                                            // Sends kNoWorld before the id, so that listeners drop
                                            // the earlier offer before they get the new one.
                                            OfferEntry(WorldItem::kNoWorld);
                                            OfferEntry(id);
                                        }});
    }
}

void WorldMap::OnAwake() {
    for (const auto& [id, record] : GameManager::Instance().GetMatchDic()) {
        // Throws for an id outside 1 to kWorlds, so the match records must keep to that range.
        Spot& spot = world.at(id - 1);
        spot.item = UITools::CreateUIWidget(spot.itemPoint.GetNode(), ResPathDefine::WidgetPath::WorldItem);
    }
    Listen(Logic_RefreshMoney, &WorldMap::RefreshMoney);
    Listen(Logic_RefreshMatchPanel, &WorldMap::Hide);
}

void WorldMap::RefreshData(const Args&) {
    ChekcAds();
    RefreshMoney();

    const GameManager& game = GameManager::Instance();
    openLength = static_cast<int>(game.OpenWorlds().size());
    bool foundNext = false;
    for (const auto& [id, record] : game.GetMatchDic()) {
        const Spot& spot = world.at(id - 1);
        spot.ChoiseBG.SetActive(id == game.GetCurMatchId());
        spot.LockBG.SetActive(!record->isOpen);
        // Only the first closed world in the dictionary's order is next: with 1 and 2 open, 3 gets
        // true, while 4 and 5 find the flag already set. Open worlds never reach the exchange, so
        // they leave the flag alone.
        const bool isNext = !record->isOpen && !std::exchange(foundNext, true);
        if (spot.item) spot.item->RefreshData({record, isNext});
    }
    OfferEntry(WorldItem::kNoWorld);
}

void WorldMap::ChekcAds() {
    m_GainBtnDouble_Btn.SetInteractable(AdsMgr::Instance().RewardAdsIsReady(kGatherPlacement));
    // Stays off until Dely asks, a second later, whether its advertisement is ready.
    m_GainBtn_Btn.SetInteractable(false);
    StartRoutine(Dely());
}

Routine WorldMap::Dely() {
    co_await Seconds{1};
    m_GainBtn_Btn.SetInteractable(AdsMgr::Instance().RewardAdsIsReady(kSpeedUpPlacement));
}

void WorldMap::RefreshMoney() const {
    m_PlayerMoney_Text.SetText(ViewExtension::ToTextStr(GameManager::Instance().GetCurMoney()));
}

void WorldMap::OnGainBtnDoubleClick() {
    if (openLength <= 1) return ShowHint(m_needsTwoWorlds);
    ReportCount("Match_Further_Click");
    AdsMgr::Instance().PlayRewardAds(kGatherPlacement, {this, &WorldMap::PlayAdsCallBack});
}

void WorldMap::PlayAdsCallBack(bool isWatched) const {
    if (!isWatched) return;
    MsgDispatcher::SendMessage(Logic_GainOffLineMoney,
                               {kGatherFactor, m_GainBtnDouble_Btn.Position(), m_MoneyBg_Go.GetNode()});
    PlaySound(AudioDefine::GetGlods);
}

void WorldMap::OnGainBtnClick() {
    if (openLength < kWorlds) return ShowHint(m_needsAllWorlds);
    const auto isUsedUp = [](const auto& entry) { return entry.second->id == GameManager::kNoStepLeft; };
    // An empty dictionary also counts as used up, since all_of is true for no entries.
    if (std::ranges::all_of(GameManager::Instance().GetWatchAdsDic(), isUsedUp)) return ShowHint(m_stepsUsedUp);
    ReportCount("Match_Normal_Click");
    AdsMgr::Instance().PlayRewardAds(kSpeedUpPlacement, PlayAllAdsCallBack);
}

void WorldMap::ShowHint(const Hint& hint) {
    // A hint on screen, or one whose fade still runs, stays as it is.
    if (!hint.picture || !hint.text || hint.picture.ActiveSelf() || hint.picture->GetColor() != Color{}) return;
    for (const Hint* other : {&m_needsTwoWorlds, &m_needsAllWorlds, &m_stepsUsedUp}) {
        other->picture.SetActive(other == &hint);
    }

    for (Graphic* graphic : std::initializer_list<Graphic*>{hint.picture.Get(), hint.text.Get()}) {
        // A hint that another one hid during its delay still has its full colour and passes the
        // check above, so its pending fades must go before new ones start.
        Tweens::Kill(*graphic);
    }
    Tweens::Fade(*hint.text, 0, kHintFadeSeconds).SetDelay(hint.seconds).SetEase(Ease::Linear);
    // With 2 seconds of delay the hint is gone after 3. The callback keeps a reference, so the
    // hint must be a member and not a temporary.
    Tweens::Fade(*hint.picture, 0, kHintFadeSeconds)
        .SetDelay(hint.seconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, [&hint] {
                         // Restores the colour that the check at the top compares with; without
                         // this the hint could never show again.
                         hint.picture->SetColor({});
                         hint.text->SetColor({});
                         hint.picture.SetActive(false);
                     }});
}

}  // namespace ringside::GameFramework::UI
