/*
 * Keeps one pending callback for each placement id and completes it when the advertisement closes
 * or cannot be shown. A request passes through AddPending and a readiness check to AdsManager; the
 * outcome returns as a bus message, or directly after a failed show, and ends in CallBack. While
 * m_IsLookAds is set, sound is paused and actions given to AfterClose wait in a queue that
 * CallBack empties.
 */
#include "services/ads/AdsMgr.h"

#include "engine/core/Runtime.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/log/Log.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameRepoter.h"

namespace ringside::GameMain {
namespace {

void LogPlaying(const std::string& id) {
    Util::Log("播放广告[" + id + "]");
}
void LogNotLoaded(const std::string& id) {
    Util::Log("广告加载失败[" + id + "]-程序直接回掉");
}

}  // namespace

AdsMgr& AdsMgr::Instance() {
    return Shared<AdsMgr>();
}

void AdsMgr::Init() {
    // Swaps the flag and tests its old value, so the many methods that call Init subscribe once.
    // After Dispose, the next such call subscribes again.
    if (std::exchange(IsInit, true)) return;
    Listen(GlobalEventType::Ads_InterOnClose, &AdsMgr::Ads_InterOnClose);
    Listen(GlobalEventType::Ads_RewardShowFinish, &AdsMgr::Ads_RewardShowFinish);
    Listen(GlobalEventType::Ads_BannerOnClose, &AdsMgr::Ads_BannerOnClose);
}

void AdsMgr::Dispose() {
    StopListening();
    IsInit = false;
    // Callbacks still pending and actions still waiting are dropped without being run.
    dicAdsCallBack.clear();
    m_afterClose.clear();
}

void AdsMgr::PlayRewardAds(const std::string& id, PlayOver playOverCallBack) {
    // Registered before the readiness check, because FailToLoad completes the request through
    // CallBack, which needs to find the entry.
    if (!AddPending(id, std::move(playOverCallBack))) return;
    if (!RewardAdsIsReady(id)) return FailToLoad(id);
    SetLookAds(true);
    GameRepoter::Instance().RepoterGame_AdsState(ReporterEventDefine::Ad_Video_Show_Success_Times, id);
    AdsManager::Instance().ShowRewardAds(id);
    LogPlaying(id);
}

bool AdsMgr::RewardAdsIsReady(const std::string& id) {
    Init();
    return AdsManager::Instance().IsRewardReady(id);
}

void AdsMgr::LoadRewardAds(const std::string& id) {
    // Asks for readiness and drops the answer; no load is requested from the service.
    RewardAdsIsReady(id);
}

void AdsMgr::PlayInsertAds(const std::string& id, PlayOver playOverCallBack) {
    if (!AddPending(id, std::move(playOverCallBack))) return;
    AdsManager& ads = AdsManager::Instance();
    if (ads.IsInterstitialReady(id)) {
        SetLookAds(true);
        LogPlaying(id);
        ads.ShowInterstitialAds(id);
    } else {
        LogNotLoaded(id);
        // The caller gets its answer first; the load then prepares the placement for a later
        // request.
        CallBack(id, false);
        ads.LoadInterstitialAds(id);
    }
}

void AdsMgr::CallBack(const std::string& slotId, bool isReward) {
    Init();
    // Lowered before the callback runs, so that a callback which shows another advertisement can
    // raise it again. Sound resumes even if no callback is found.
    SetLookAds(false);
    const auto pending = dicAdsCallBack.find(slotId);
    if (pending == dicAdsCallBack.end()) {
        Util::Log("未找到广告[" + slotId + "]的回调函数");
        return;
    }

    // A copy keeps the delegate alive if the callback leads to Dispose, which clears the map.
    const PlayOver playOver = pending->second;
    GameRepoter& reporter = GameRepoter::Instance();
    if (isReward) {
        reporter.RepoterGame_AdsState(ReporterEventDefine::Ad_Video_Success_Times, slotId);
        reporter.RepoterGame_AdsId(slotId);
        // Guarded, so that a failing listener cannot stop the callback below.
        Guarded([] { MsgDispatcher::SendMessage(LogicEvent::Logic_WatchAdsOffLineReward); });
    } else {
        reporter.RepoterGame_AdsState(ReporterEventDefine::Ad_Video_Fail_Times, slotId);
    }
    // A feature that fails must not leave its placement pending for the rest of the run.
    Guarded([&] { playOver(isReward); });
    // Erased by key, as the iterator may be stale after the callback. Until this point the id
    // counts as pending, so a request for the same placement from inside the callback is refused.
    dicAdsCallBack.erase(slotId);
    if (!m_IsLookAds) {
        // The queue is emptied before it is run, so an action that queues another does not change
        // the vector being walked.
        for (const Action& action : std::exchange(m_afterClose, {})) Guarded(action);
    }
}

void AdsMgr::AfterClose(Action action) {
    if (m_IsLookAds) {
        m_afterClose.push_back(std::move(action));
    } else {
        action();
    }
}

bool AdsMgr::AddPending(const std::string& id, PlayOver playOverCallBack) {
    Init();
    // The first request wins: with the id already present, try_emplace leaves the map alone and
    // the new callback is never run.
    const bool added = dicAdsCallBack.try_emplace(id, std::move(playOverCallBack)).second;
    if (!added) Util::Log("当前正在播放广告[" + id + "]");
    return added;
}

void AdsMgr::SetLookAds(bool looking) {
    m_IsLookAds = looking;
    UIAudioManager::Instance().PauseAll(looking);
}

void AdsMgr::FailToLoad(const std::string& id) {
    constexpr double kLeastSecondsBetweenReports = 1;
    MsgDispatcher::SendMessage(LogicEvent::Logic_ShowTipsUI, {"IDS_COMMON_2008"});
    LogNotLoaded(id);
    CallBack(id, false);
    // Limits only the report and the check after it; the tip and the callback have already
    // happened. With a report at 10.0, a failure at 10.4 goes unreported and one at 11.0 is
    // reported.
    if (Time::Now() - loadAdsCDs < kLeastSecondsBetweenReports) return;
    GameRepoter::Instance().RepoterGame_AdsState(ReporterEventDefine::Ad_Video_Load_Fail_Times, id);
    loadAdsCDs = Time::Now();
    LoadRewardAds(id);
}

void AdsMgr::Ads_RewardShowFinish(const Args& args) {
    if (args.Size() == 0) return;
    const auto slotId = args.Get<std::string>(0);
    CallBack(slotId, args.Get<bool>(1));
    Util::Log("激励广告播放完成，重新加载[" + slotId + "]");
    LoadRewardAds(slotId);
}

void AdsMgr::Ads_InterOnClose(const Args& args) {
    if (args.Size() == 0) return;
    const auto slotId = args.Get<std::string>(0);
    // An interstitial has no reward to forfeit, so closing it counts as success.
    CallBack(slotId, true);
    Util::Log("插屏广告播放完成，重新加载[" + slotId + "]");
    AdsManager::Instance().LoadInterstitialAds(slotId);
}

void AdsMgr::Ads_BannerOnClose(const Args& args) {
    if (args.Size() == 0) return;
    const auto slotId = args.Get<std::string>(0);
    CallBack(slotId, true);
    AdsManager::Instance().LoadInterstitialAds(slotId);
}

}  // namespace ringside::GameMain
