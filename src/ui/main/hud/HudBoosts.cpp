/*
 * Runs one count-down per boost and keeps the economy's reward multiplier in step with the weights
 * of those still running. InitData rebuilds everything from the economy; from then on each tick
 * writes the seconds left back through Store, and each ending takes its own weight off. The map is
 * filled in order of time left, so its front is the boost whose time is on screen.
 */
#include "ui/main/hud/HudBoosts.h"

#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "engine/core/Runtime.h"
#include "framework/time/TimeHelper.h"
#include "framework/time/TimeManager.h"
#include "ui/main/common/ViewHelpers.h"

#include <algorithm>

namespace ringside {
namespace {

bool IsAdsSpeedUp(const BoostItemData& boost) {
    return boost.id == GameManager::kAdsBoostId;
}

void Store(const std::shared_ptr<BoostItemData>& boost) {
    if (IsAdsSpeedUp(*boost)) {
        GameManager::Instance().SetWatchTimeItemDataByItem(*boost);
    } else {
        GameManager::Instance().SetBoostItemDataByItem(boost);
    }
}

}  // namespace

float HudBoosts::Multiplier() {
    const float sum = GameManager::Instance().GetRewardMultly();
    // InitData stores a sum of 0 when nothing runs, and a factor of 0 would wipe out the income
    // shown by the wallet.
    return sum > 0 ? sum : 1;
}

void HudBoosts::OnAwake() {
    Listen(LogicEvent::Logic_RefreshRewardMultly, &HudBoosts::RefreshRewardMultly);
}

std::vector<HudBoosts::RunningBoost> HudBoosts::ShortestFirst() {
    const GameManager& game = GameManager::Instance();
    std::vector<RunningBoost> boostList;
    if (const int seconds = game.GetWatchCurTime(); seconds > 0) {
        const BoostItemData speedUp{game.GetCurMatchId(), GameManager::kAdsBoostId, seconds, true};
        boostList.push_back({std::make_shared<BoostItemData>(speedUp),
                             GameManager::kAdsBoostWeight * Shared<SuperEmployeeFactors>().AdsAccelerate});
    }
    for (const auto& [id, boost] : game.GetBoostNowDic()) {
        // An item boost weighs as much as its id, and weights add up: open boosts 2 and 5 give 7,
        // not 10.
        if (boost->isOpen) boostList.push_back({boost, static_cast<float>(boost->id)});
    }
    // Ties keep their order, so the advertisement's boost comes before an item boost with the same
    // seconds left.
    std::ranges::stable_sort(boostList, {}, [](const RunningBoost& boost) { return boost.record->param; });
    return boostList;
}

void HudBoosts::InitData() {
    m_hasStarted = true;
    TimeManager& clock = TimeManager::Instance();
    // The handlers ignore ids missing from the map, but count-downs left in the clock would go on
    // ticking for nothing.
    for (const auto& [id, boost] : serIdDic) clock.Remove(id);
    serIdDic.clear();

    float sum = 0;
    for (const RunningBoost& boost : ShortestFirst()) {
        const int id = clock.AddCoundDown(boost.record->param, {this, &HudBoosts::SecCompleteOne},
                                          {this, &HudBoosts::EveryHandleOne});
        serIdDic.emplace(id, boost);
        sum += boost.weight;
    }
    GameManager::Instance().SetRewardMultly(sum);

    m_CountTime_Text.SetActive(!serIdDic.empty());
    if (!serIdDic.empty()) m_CountTime_Text.SetText(TimeHelper::ToDDHHMMSS(serIdDic.front().second.record->param));
}

void HudBoosts::EveryHandleOne(int id, int secondsLeft) {
    const auto running = serIdDic.find(id);
    if (running == serIdDic.end()) return;
    // The count-down also runs while the game is in the background, so ticks cannot simply be counted.
    running->second.record->param = secondsLeft;
    // Once the front ends, the next boost moves up and takes over the text from its own next tick.
    if (running == serIdDic.begin()) m_CountTime_Text.SetText(TimeHelper::ToDDHHMMSS(secondsLeft));
    Store(running->second.record);
}

void HudBoosts::SecCompleteOne(int id) {
    if (!serIdDic.contains(id)) return;
    // A copy, because erasing destroys the entry while its record and weight are still needed
    // below.
    const RunningBoost boost = serIdDic.at(id);
    serIdDic.erase(id);

    GameManager& game = GameManager::Instance();
    boost.record->param = 0;
    boost.record->isOpen = false;
    Store(boost.record);
    if (!IsAdsSpeedUp(*boost.record)) game.CloseBosstItemDataById(boost.record->id);

    game.ReductRewardMultly(boost.weight);
    // After the last boost the multiplier is set outright, so it does not hang on what subtracting
    // float weights leaves behind.
    if (serIdDic.empty()) {
        game.SetRewardMultly(1);
        m_CountTime_Text.SetActive(false);
    }
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshPipeProductEnergy);
}

void HudBoosts::RefreshRewardMultly() const {
    m_Mult_Text.SetText(MultiplierText(Multiplier()));
    m_Mult_Text.SetActive(Multiplier() > 1);
}

}  // namespace ringside
