/*
 * Carries out the signing in one pass: stored energy is zeroed and saved, the stones are added,
 * the cost is taken and the boxer recorded. The room group, the lab and the energy device are
 * reset next, so the refresh messages that follow reach listeners when the club has already begun
 * again. The boxer data is saved last.
 */
#include "economy/controls/ReplaceBoxerControl.h"

#include "club/RoomManager.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"
#include "economy/manager/Records.h"
#include "services/analytics/GameRepoter.h"

namespace ringside::GameFramework::LogicControl {
namespace {

constexpr int kIdsPerWorld = 100;

}  // namespace

void ReplaceBoxerControl::ChangeBoxer(const Args& arg) {
    const auto boxer = arg.Get<std::shared_ptr<ReplaceBoxerItemData>>(0);
    if (!boxer) return;
    GameManager& game = GameManager::Instance();
    const int world = game.GetCurMatchId();

    game.SetSaveE(0);
    game.SaveStoredEnergy();
    game.AddStone(boxer->surperMoney);
    game.ReductMoney(Records::TableAmount(boxer->cost));
    game.SetReplaceBoxerByItem(boxer);
    // Reports the tier's place within its world: boxer 203 in world 2 gives 3.
    GameRepoter::Instance().Repoterfirst_Game_signup(world, boxer->boxerId - world * kIdsPerWorld);
    MsgDispatcher::SendMessage(LogicEvent::Logic_CloseReplaceBoxer);

    RoomManager::Instance().CurrGroup()->ResetGroup();
    game.ClearBioLabData();
    game.ClearEnergyDevice();

    MsgDispatcher::SendMessage(LogicEvent::Logic_ReplaceBoxer);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshMatchId);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshMatchItemRender, {game.GetCurMatchItemData()});
    UserDataPrefs::SaveReplaceBoxerData();
}

}  // namespace ringside::GameFramework::LogicControl
