#include "app/AppEvents.h"

#include "app/LogicManager.h"
#include "data/files/FileManager.h"
#include "data/save/UserDataPrefs.h"
#include "economy/GameManager.h"
#include "engine/core/Runtime.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/log/Log.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/GameRepoter.h"

namespace ringside::AppEvents {

void OnFocus(bool hasFocus) {
    GameManager& game = GameManager::Instance();
    if (!game.GetOffLineDic() || AdsMgr::Instance().IsLookAds()) return;
    if (game.GameStar) MsgDispatcher::SendMessage(GlobalEventType::GamePause, {!hasFocus});
    Util::LogForMat("OnApplicationFocus:{0}", hasFocus);
    if (hasFocus) return;

    UserDataPrefs::OnSave();
    game.SaveMoney();
    GameRepoter::Instance().RepoterPlayTime();
    GameRepoter::Instance().RepoterGameFinalprogress(game.GetGameProgress()->id);
    FileManager::Instance().Flush();
}

void OnShutdown() {
    UserDataPrefs::OnSave();
    // Before the offline earnings are set up, a save-all would cut the player's absence short.
    if (GameManager::Instance().GetOffLineDic()) GameManager::Instance().SaveMoney();
    LogicManager::OnDispose();
    FileManager::Instance().Flush();
}

}  // namespace ringside::AppEvents
