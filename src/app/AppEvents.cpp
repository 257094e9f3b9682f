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
namespace {

/// The player left while an advertisement was on screen.
struct LeftDuringAd {
    bool left = false;
    bool returnWaits = false;
};

void Tell(bool hasFocus) {
    GameManager& game = GameManager::Instance();
    if (game.GameStar) MsgDispatcher::SendMessage(GlobalEventType::GamePause, {!hasFocus});
    Util::LogForMat("OnApplicationFocus:{0}", hasFocus);
    if (hasFocus) return;

    UserDataPrefs::OnSave();
    game.SaveMoney();
    GameRepoter::Instance().RepoterPlayTime();
    GameRepoter::Instance().RepoterGameFinalprogress(game.GetGameProgress()->id);
    FileManager::Instance().Flush();
}

void ComeBackAfterTheAd() {
    if (!std::exchange(Shared<LeftDuringAd>(), {}).left) return;
    Tell(true);
}

}  // namespace

// Play stands still under an advertisement, and the focus that it takes and gives back is no absence. When the
// player leaves or the machine sleeps meanwhile, the return is told once the advertisement has closed, so that its
// reward comes first and the time away, counted from the last save before it, is paid once.
void OnFocus(bool hasFocus) {
    if (!GameManager::Instance().GetOffLineDic()) return;
    LeftDuringAd& away = Shared<LeftDuringAd>();
    AdsMgr& ads = AdsMgr::Instance();
    if (ads.IsLookAds()) {
        if (!hasFocus) {
            away.left = true;
        } else if (away.left && !std::exchange(away.returnWaits, true)) {
            ads.AfterClose(Unowned([] { ComeBackAfterTheAd(); }));
        }
    } else if (hasFocus && away.left) {
        ComeBackAfterTheAd();
    } else {
        Tell(hasFocus);
    }
}

void OnShutdown() {
    UserDataPrefs::OnSave();
    // Before the offline earnings are set up, a save-all would cut the player's absence short.
    if (GameManager::Instance().GetOffLineDic()) GameManager::Instance().SaveMoney();
    LogicManager::OnDispose();
    FileManager::Instance().Flush();
}

}  // namespace ringside::AppEvents
