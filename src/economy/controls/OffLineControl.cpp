/*
 * Saves the money when the game pauses and settles the absence when it resumes. OffLineReward
 * either adds the reward to the balance at once or passes it to the panel, and
 * Logic_GetOffLineMoney later pays what was collected there.
 */
#include "economy/controls/OffLineControl.h"

#include "data/ConstPath.h"
#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "framework/util/Money.h"

namespace ringside::GameFramework::LogicControl {
namespace {

using namespace LogicEvent;

constexpr int kRewardCoins = 20;

}  // namespace

void OffLineControl::OnInit() {
    Listen(Logic_GetOffLineMoney, &OffLineControl::GetOffLineMoney);
    Listen(Logic_InitOffLineReward, &OffLineControl::OffLineReward);
    Listen(Logic_WatchAdsOffLineReward, &OffLineControl::WatchAdsGetOfflineReward);
    Listen(GlobalEventType::GamePause, &OffLineControl::GamePause);
}

void OffLineControl::GamePause(const Args& arg) {
    if (arg.Get<bool>(0)) {
        GameManager::Instance().SaveMoney();
    } else {
        OffLineReward();
    }
}

void OffLineControl::OffLineReward() {
    GameManager& game = GameManager::Instance();
    game.InitOffLineMoney();
    // A missing entry or one that is not a number throws here.
    const int limit = std::stoi(game.GetSystemConfigByKey(SystemConst::offlineTime).value());
    std::int64_t away = 0;
    // This call also fills in the seconds away, which the lines below depend on.
    const BigInteger reward = Util::MulityWithFloat(game.GetOffLineMoney(game.GetCurMatchId(), away),
                                                    Shared<SuperEmployeeFactors>().offLineAddGain);
    game.SetStarLastOffTime(away);

    const bool isShort = away < limit;
    // With a limit of 600, an absence of 599 seconds is short and one of 600 is offered. Without
    // an offer the message carries no arguments.
    MsgDispatcher::SendMessage(Logic_OpenOffLinePanel, !isShort && reward > 0 ? Args{away, reward} : Args{});
    // A long absence stops here uncredited, since its reward is paid on collection.
    if (!isShort) return;
    if (reward > 0) game.AddMoney(reward, true);
    MsgDispatcher::SendMessage(Logic_OnFocus);
}

void OffLineControl::GetOffLineMoney(const Args& arg) {
    GameManager::Instance().CreateMoneyFlyEffect(arg.Get<Vector3>(1), FlyingCoin::Money, kRewardCoins,
                                                 arg.Get<BigInteger>(0));
}

void OffLineControl::WatchAdsGetOfflineReward() {
    GameManager& game = GameManager::Instance();
    const int world = game.GetCurMatchId();
    const auto seconds = static_cast<float>(Shared<SuperEmployeeFactors>().LookAdsGetGainTimes);
    // An income of 50 a second, a world multiplier of 2 and 300 seconds pay 30000.
    game.AddMoney(Util::MulityWithFloat(game.GetSecondMoney(world), game.WorldMu(world) * seconds), true);
}

}  // namespace ringside::GameFramework::LogicControl
