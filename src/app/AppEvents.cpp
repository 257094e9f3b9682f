#include "app/AppEvents.h"

#include "app/LogicManager.h"
#include "app/procedures/ProcedureGameMain.h"
#include "data/files/FileManager.h"
#include "data/save/UserDataPrefs.h"
#include "engine/core/Runtime.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/log/Log.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/GameRepoter.h"

namespace ringside::AppEvents {

void OnFocus(bool hasFocus) {
    const auto& progress = Shared<ProcedureGameMain::Progress>();
    if (!progress.hasLogicStarted || AdsMgr::Instance().IsLookAds()) return;
    if (progress.isLoadingOver) MsgDispatcher::SendMessage(GlobalEventType::GamePause, {!hasFocus});
    Util::LogForMat("OnApplicationFocus:{0}", hasFocus);
    if (hasFocus) return;

    UserDataPrefs::OnSave();
    GameRepoter::Instance().RepoterPlayTime();
    FileManager::Instance().Flush();
}

void OnShutdown() {
    UserDataPrefs::OnSave();
    LogicManager::OnDispose();
    FileManager::Instance().Flush();
}

}  // namespace ringside::AppEvents
