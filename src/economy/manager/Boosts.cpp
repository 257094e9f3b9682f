/*
 * Keeps the boosts, the steps of the watch-ads reward and the pool of seconds earned from ads,
 * separately for each world. Start-up reads or creates the records, and later calls change or
 * replace them. The getters for the current world rely on that start-up: GetBoostNowDic,
 * GetCurWatchItemData and GetWatchCurTime throw if the world has no entry.
 */
#include "economy/GameManager.h"

#include "economy/manager/Records.h"
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace ringside {

using namespace Records;

namespace {

// The product is cut, not rounded: 45 seconds at 1.5 give 67.
int Scaled(int seconds, float factor) {
    return static_cast<int>(static_cast<float>(seconds) * factor);
}

}  // namespace

void GameManager::InitBoostDic() {
    UserDataPrefs::ReadBoostData();
    auto& boosts = *Saves().boostDic;
    // A save that has records and was not mended is taken as complete. Otherwise the loops below
    // fill the gaps in each world and keep the records already there, so running boosts do not
    // lose their seconds.
    if (!boosts.empty() && !UserDataPrefs::WasMended(ConstPath::boostDataName)) return;
    for (const auto& [world, worldRow] : Tables().matchData->varDic) {
        for (const auto& [id, row] : GetBoostData()) {
            if (!boosts[world].contains(id)) boosts[world][id] = Share(BoostItemData{world, id});
        }
    }
    UserDataPrefs::SaveBoostData();
}

const tsl::ordered_map<int, RecordMap<BoostItemData>>& GameManager::GetBoostDic() const {
    return *Saves().boostDic;
}

const RecordMap<BoostItemData>& GameManager::GetBoostNowDic() const {
    return GetBoostDic().at(GetCurMatchId());
}

std::shared_ptr<BoostItemData> GameManager::GetBoostItemDataById(int id) const {
    // This comes first because GetBoostNowDic would throw for a world without an entry.
    if (!GetBoostDic().contains(GetCurMatchId())) {
        Util::LogError(fmt::format("boostDic不包含世界Id:{}", GetCurMatchId()));
        return nullptr;
    }
    auto boost = Find(GetBoostNowDic(), id);
    if (!boost) Util::LogError("当前世界", GetCurMatchId(), "boostdic不包含id:", id);
    return boost;
}

void GameManager::SetBoostItemDataByItem(std::shared_ptr<BoostItemData> data) {
    auto& boosts = Saves().boostDic->at(GetCurMatchId());
    // Only a boost that the current world already has can be replaced; for another id nothing is
    // stored or saved.
    if (!boosts.contains(data->id)) return;
    boosts[data->id] = data;
    UserDataPrefs::SaveBoostData();
}

void GameManager::CloseBosstItemDataById(int id) {
    const auto boost = Find(GetBoostNowDic(), id);
    if (!boost) {
        Util::LogError("boost不包含ID", id);
        return;
    }
    boost->isOpen = false;
    // With the seconds cleared too, a later opening finds no time left over from this one.
    boost->param = 0;
    UserDataPrefs::SaveBoostData();
}

void GameManager::SetCutMatchBoostItem(std::int64_t offect) {
    for (const auto& [id, boost] : GetBoostNowDic()) {
        // Taking the smaller value stops at zero: 30 seconds left and 50 passed give 0. It is
        // chosen in 64 bits before the cast, so a long absence does not overflow the int.
        boost->param -= static_cast<int>(std::min<std::int64_t>(boost->param, offect));
    }
}

void GameManager::SetBoostFirstBuy() {
    m_prefData.boosyBuyFirst = 0;
    SavePrefData();
}

const GameManager::RowMap<std_boost_data>& GameManager::GetBoostData() const {
    return Tables().boostData->varDic;
}

RowPtr<std_boost_data> GameManager::GetBoostItemById(int id) const {
    return Tables().boostData->GetData(id);
}

const GameManager::RowMap<std_buyMoney_data>& GameManager::GetBuyMoneyDic() const {
    return Tables().buyMoneyData->varDic;
}

void GameManager::GetAndSetWatchAds() {
    // A new world starts at the table's first row, and an empty table throws here.
    const auto first = Tables().watchAdsConfig->varList.at(0);
    ReadOrCreateWorlds<WatchAdsData>(Saves().watchAdsList, ConstPath::watchAdsData, [&](int world) {
        return WatchAdsItemData{world, first->id, first->param};
    });
}

void GameManager::InitWatchAdsDic() {
    ReadOrCreateWorlds<WatchAdsParamTimeData>(Saves().watchTimeDic, ConstPath::watchTime,
                                              [](int world) { return WatchAdsParamTimeItemData{world}; });
}

std::shared_ptr<WatchAdsItemData> GameManager::GetCurWatchItemData() const {
    return GetWatchAdsDic().at(GetCurMatchId());
}

const RecordMap<WatchAdsItemData>& GameManager::GetWatchAdsDic() const {
    return *Saves().watchAdsList;
}

const GameManager::RowMap<std_watchAds_data>& GameManager::GetWatchAdsData() const {
    return Tables().watchAdsConfig->varDic;
}

int GameManager::GetWatchAdsProgress() const {
    const int next = GetCurWatchItemData()->id;
    // The record holds the step to watch next, so id 4 means a progress of 3. When no step is
    // left, the last row's id stands for all of them.
    return next == kNoStepLeft ? Tables().watchAdsConfig->varList.back()->id : next - 1;
}

void GameManager::SetCurWatchItemData(int matchId) {
    auto& step = Saves().watchAdsList->at(matchId);
    // The next step is looked up as id + 1, so the first id missing from the table ends the steps.
    // A world that has reached kNoStepLeft stays there.
    const auto next = step->id == kNoStepLeft ? nullptr : Tables().watchAdsConfig->GetData(step->id + 1);
    step = Share(WatchAdsItemData{matchId, next ? next->id : kNoStepLeft, next ? next->param : kNoStepLeft});
    UserDataPrefs::SaveData<WatchAdsData>(Saves().watchAdsList, ConstPath::watchAdsData);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshWatchAds);
}

void GameManager::SetWatchAdsToBoostItem(int matchId, const WatchAdsItemData& data) {
    // The reward is added to what the pool still holds: a param of 300 at a factor of 1.5 adds 450
    // seconds.
    Saves().watchTimeDic->at(matchId)->param += Scaled(data.param, Shared<SuperEmployeeFactors>().AdsAccelerateTimes);
    SaveWatchTimes();
}

int GameManager::GetWatchCurTime() const {
    return Saves().watchTimeDic->at(GetCurMatchId())->param;
}

void GameManager::SetWatchTimeItemDataByItem(const BoostItemData& data) {
    // `type` is the world here, and `param` replaces the pool's seconds instead of adding to them.
    const auto pool = Find(*Saves().watchTimeDic, data.type);
    if (!pool) return;
    pool->param = data.param;
    SaveWatchTimes();
}

void GameManager::SetWatchAdsParamTime(int time) {
    SetWatchTimeItemDataByItem({.type = GetCurMatchId(), .param = time});
}

void GameManager::RereshWatchAdsTime(float timeAdd) {
    // The pools of all worlds are scaled, and repeated calls compound: 100 seconds at 1.5 become
    // 150, then 225.
    for (const auto& [world, pool] : *Saves().watchTimeDic) pool->param = Scaled(pool->param, timeAdd);
    SaveWatchTimes();
}

}  // namespace ringside
