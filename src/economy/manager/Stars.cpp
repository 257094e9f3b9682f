/*
 * Keeps, for each world, how many seconds the star boxer has left to stay, and settles that number
 * after an absence. InitStarBoxerDic fills the map and merely compares the time away with it;
 * ReSetStarBoxerDic takes the time away off. The later setters change the record in memory alone,
 * and SaveStars writes it.
 */
#include "economy/GameManager.h"

#include "economy/formulas/AbsenceFormulas.h"
#include "economy/manager/Records.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/time/TimeManager.h"

#include <algorithm>

namespace ringside {

using namespace Records;

namespace {

constexpr int kStaySeconds = 120;

}  // namespace

void GameManager::InitStarBoxerDic() {
    UserDataPrefs::ReadTestData<StarBoxerData>(Saves().starBoxerDic, ConstPath::starBoxer);
    AddMissing(*Saves().starBoxerDic, *Tables().matchData, [](const auto& row) { return StarBoxerItemData{row.id}; });
    SaveStars();
    const std::int64_t away = SecondsBetween(GetSaveTime(), TimeManager::GetNowTime());
    // param is not reduced here: after 50 s away, a star with 120 s left is still present (1) and
    // one with 30 s left is gone (0).
    for (const auto& [world, star] : GetStarBoxerDic()) SetStarComeOn(world, away < star->param ? 1 : 0);
}

void GameManager::ReSetStarBoxerDic() {
    const std::int64_t away = SecondsBetween(GetSaveTime(), TimeManager::GetNowTime());
    for (const auto& [world, star] : GetStarBoxerDic()) {
        // With 120 s left, 50 s away leaves 70 and CountDown; 130 s away gives -10, held at 0, and
        // None.
        star->param = std::max<std::int64_t>(star->param - away, 0);
        star->State = star->param > 0 ? StarState::CountDown : StarState::None;
        // The stay may have run out while the game was loading.
        if (star->param == 0) SetStarComeOn(world, 0);
    }
    SaveStars();
}

const RecordMap<StarBoxerItemData>& GameManager::GetStarBoxerDic() const {
    return *Saves().starBoxerDic;
}

std::shared_ptr<StarBoxerItemData> GameManager::GetStarBoxerItemDataById(int id) const {
    return GetStarBoxerDic().at(id);
}

void GameManager::SetStarBoxer() {
    GetStarBoxerItemDataById(GetCurMatchId())->param = kStaySeconds;
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshPipeProductEnergy);
}

void GameManager::ReSetStarBoxer(int worldId) {
    GetStarBoxerItemDataById(worldId)->param = 0;
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshPipeProductEnergy);
}

// Stops at zero: 5 s left less 8 gives 0, which is also returned.
int GameManager::ReductStarBoxerTime(int worldId, int reduct) {
    const int left = std::max(GetStarBoxerById(worldId) - reduct, 0);
    GetStarBoxerItemDataById(worldId)->param = left;
    return left;
}

int GameManager::GetStarBoxerById(int worldId) const {
    return static_cast<int>(GetStarBoxerItemDataById(worldId)->param);
}

}  // namespace ringside
