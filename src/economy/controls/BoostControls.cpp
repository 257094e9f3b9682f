/*
 * Handles purchases of boosts and money, and the steps of the advertisement speed-up. Each handler
 * takes its data from the message, changes the state kept by GameManager, and then, except for
 * money packs, tells the interface to refresh. The advertisement steps also have a timed check
 * that starts them over once the refresh time has passed.
 */
#include "economy/controls/BoostControls.h"

#include "economy/GameManager.h"
#include "economy/manager/Records.h"
#include "framework/time/TimeManager.h"
#include "services/analytics/GameRepoter.h"

namespace ringside::GameFramework::LogicControl {
namespace {

using namespace LogicEvent;

void AnnounceBoosts() {
    MsgDispatcher::SendMessage(Logic_BuyBoostRefreshUI);
    MsgDispatcher::SendMessage(Logic_RefreshPipeProductEnergy);
}

// The step is passed by reference although its record gets replaced here, so the caller must hold
// a pointer to it throughout.
void TakeStep(int worldId, const WatchAdsItemData& step) {
    if (step.id == GameManager::kNoStepLeft) return;
    GameManager::Instance().SetWatchAdsToBoostItem(worldId, step);
    GameManager::Instance().SetCurWatchItemData(worldId);
}

}  // namespace

void BoostControl::OnInit() {
    Listen(Logic_BuyBoost, &BoostControl::BuyBoost);
    Listen(Logic_BuyMoney, &BoostControl::BuyMoney);
}

void BoostControl::BuyBoost(const Args& arg) {
    const auto row = arg.Get<RowPtr<std_boost_data>>(0);
    if (!row) return;
    GameManager& game = GameManager::Instance();
    // Read before SetBoostFirstBuy records the purchase. A purchase of another boost also uses up
    // the free one.
    const bool isFree = game.GetBoostFirstBuy() == 1 && row->id == kFreeFirstBoost;
    game.SetBoostFirstBuy();
    game.ReductStone(isFree ? 0 : row->price);

    const auto boost = game.GetBoostItemDataById(row->id);
    boost->isOpen = true;
    // Repeated purchases add up: two rows with param 2 raise it by 4.
    boost->param += row->param;
    game.SetBoostItemDataByItem(boost);
    AnnounceBoosts();
}

void BoostControl::BuyMoney(const Args& arg) {
    const auto row = arg.Get<RowPtr<std_buyMoney_data>>(0);
    if (!row) return;
    GameManager& game = GameManager::Instance();
    // The pack's size follows current income, as the row gives a time instead of an amount.
    game.AddMoney(game.GetAllSecondMoney(row->moneyTime), true);
    game.ReductStone(row->price);
}

void WatchAdsControl::OnInit() {
    Listen(Logic_WatchAds, &WatchAdsControl::WatchAds);
    Listen(Logic_WatchAllAds, &WatchAdsControl::WatchAllAds);
    Listen(Logic_SuperEmployeeBuffTime, &WatchAdsControl::SuperEmployeeBuff);
    TimeManager::Instance().AddMinute({this, &WatchAdsControl::EverySec});
}

void WatchAdsControl::WatchAds(const Args& arg) {
    const auto step = arg.Get<std::shared_ptr<WatchAdsItemData>>(0);
    if (!step) return;
    // Advances the shown world only, whereas WatchAllAds moves each world in the dictionary by one
    // step.
    TakeStep(GameManager::Instance().GetCurMatchId(), *step);
    AnnounceBoosts();
}

void WatchAdsControl::WatchAllAds() {
    // A copy, since taking a step replaces its record.
    for (const auto& [worldId, step] : RecordMap<WatchAdsItemData>{GameManager::Instance().GetWatchAdsDic()}) {
        TakeStep(worldId, *step);
    }
    // One announcement after the loop serves all worlds.
    AnnounceBoosts();
}

void WatchAdsControl::SuperEmployeeBuff(const Args& arg) {
    GameManager::Instance().RereshWatchAdsTime(arg.Get<float>(0));
    MsgDispatcher::SendMessage(Logic_BuyBoostRefreshUI);
}

// Despite its name, it is registered through AddMinute. Until the refresh time has passed, it does
// nothing.
void WatchAdsControl::EverySec() {
    GameManager& game = GameManager::Instance();
    if (TimeManager::GetNowTime() <= game.GetRefreshTime()) return;
    GameRepoter::Instance().SetRepoterData(GameRepoterDefine::Login_Time, 0);
    // Sets the next refresh time; if the old one stayed, the reset would run again at the next
    // call.
    game.SetRefreshTime();
    // The old steps are cleared before GetAndSetWatchAds sets up new ones, and the messages follow
    // once those are in place.
    UserDataPrefs::ClearLevelData(ConstPath::watchAdsData, Records::Saves().watchAdsList);
    game.GetAndSetWatchAds();
    MsgDispatcher::SendMessage(Logic_RefreshWatchAds);
    MsgDispatcher::SendMessage(Logic_RefreshPipeProductEnergy);
}

}  // namespace ringside::GameFramework::LogicControl
