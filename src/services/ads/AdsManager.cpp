/*
 * Stands between the game and the current AdsService: it starts the service once, passes on
 * requests to load and show, counts the shows and hands the outcomes to AdsMgr. Init must come
 * first, because loading, showing and counting do nothing until m_IsInit is set. A finished
 * rewarded show and a closed interstitial leave as bus messages, while a failed rewarded show goes
 * straight to AdsMgr::CallBack.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/Runtime.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/log/Log.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsLog.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/SessionBehaviours.h"
#include "services/device/PersistentNode.h"

namespace ringside::SdkTools {
namespace {

// Names both the persistent node and the host object given to the service, so the two must stay
// the same.
constexpr char adsObjName[] = "AdsObject";

using namespace SlotIdDefine;
constexpr const char* kPolledSlots[] = {RewardAdsID21682, RewardAdsID21683, RewardAdsID21726, RewardAdsID21685,
                                        RewardAdsID21686, RewardAdsID21687, RewardAdsID21684, RewardAdsID21688,
                                        RewardAdsID21804, RewardAdsID21805, RewardAdsID21806, RewardAdsID21807};

}  // namespace

AdsManager& AdsManager::Instance() {
    return Shared<AdsManager>();
}

AdsManager::AdsManager() : m_AdsObject(FindOrCreatePersistent(adsObjName)) {}

void AdsManager::Init() {
    // A second pass would subscribe the handlers and the log lines again.
    if (m_IsInit) return;
    AddAdsComponent(m_AdsObject.Get());
    InitAds();
    m_IsInit = true;
    StartRoutine(DelayLoadAds());
}

void AdsManager::AddAdsComponent(Node* go) {
    // Without a node both steps are skipped, the attribution one included.
    if (!go) return;
    go->GetOrAddComponent<AnalyticsSessionBehaviour>();
    AttributionBehaviour::CreateAttribution();
}

void AdsManager::InitAds() {
    AdsService& service = AdsService::Current();
    service.Init(adsObjName, BuiltServiceSettings().adsPublisherId, BuiltServiceSettings().adsAppKey);
    LogAdsCallbacks(service, &AdsManager::Log);
    LogBannerCallbacks(service, &AdsManager::Log);
    service.rewardShowFinish.Add({this, &AdsManager::rewardAdOnShowFinish});
    service.rewardShowError.Add({this, &AdsManager::rewardAdOnShowError});
    service.interClose.Add({this, &AdsManager::interAdOnClose});
    Log("Ads Init -> ");
}

Routine AdsManager::DelayLoadAds() {
    constexpr Seconds kFirstWait{3};
    constexpr Seconds oneSeconds{1};
    co_await kFirstWait;
    m_IsPreLoadAds = true;
    for (const char* slotId : kPolledSlots) {
        // Only a slot that is not ready costs a second, and no load is requested here. If all
        // twelve are unready, the flag rises after 3 seconds and falls about 12 seconds later.
        if (!IsRewardReady(slotId)) co_await oneSeconds;
    }
    m_IsPreLoadAds = false;
}

bool AdsManager::IsRewardReady(const std::string& slotId) const {
    return AdsService::Current().IsRewardReady(slotId);
}

void AdsManager::ShowRewardAds(const std::string& slotId) {
    if (!m_IsInit || !IsRewardReady(slotId)) return;
    AdsService::Current().PlayReward(slotId);
    // Counts the request, not the finish, so a show that fails later is still counted.
    AddUpAdsCount(slotId);
}

void AdsManager::LoadRewardAds(const std::string& slotId) const {
    // Requests nothing, since the service keeps rewarded placements loaded by itself.
    if (m_IsInit && IsRewardReady(slotId)) Util::Log("广告[" + slotId + "]已经加载成功，不需要加载");
}

bool AdsManager::IsInterstitialReady(const std::string& insertId) const {
    return AdsService::Current().IsInterstitialReady(insertId);
}

void AdsManager::LoadInterstitialAds(const std::string& insertId) const {
    if (m_IsInit && !IsInterstitialReady(insertId)) AdsService::Current().LoadInterstitial(insertId);
}

void AdsManager::ShowInterstitialAds(const std::string& insertId) {
    if (!m_IsInit) return;
    // The wish to show is not remembered: the caller has to ask again once the load is done.
    if (!IsInterstitialReady(insertId)) return LoadInterstitialAds(insertId);
    AdsService::Current().ShowInterstitial(insertId);
    AddUpAdsCount(insertId);
}

void AdsManager::ShowBannerAds(const std::string& bannerId, int positon) const {
    if (m_IsInit) AdsService::Current().ShowBanner(bannerId, positon);
}

void AdsManager::CloseBannerAds(const std::string& bannerId) const {
    if (m_IsInit) AdsService::Current().DestroyBanner(bannerId);
}

int AdsManager::AddAdsPlayNum(const std::string& slotId, int addNum) {
    if (!m_IsInit || slotId.empty()) return 0;
    // A new slot starts at 0, so adding 1 twice returns 1 and then 2.
    return adsPlayCountDic[slotId] += addNum;
}

int AdsManager::GetAdsPlayNum(const std::string& slotId) const {
    // Looks up with find, so that a question leaves no entry behind.
    const auto found = adsPlayCountDic.find(slotId);
    return found == adsPlayCountDic.end() ? 0 : found->second;
}

void AdsManager::Log(const std::string& msg) {
    Util::Log("[Ads] " + msg);
}

void AdsManager::rewardAdOnShowFinish(const std::string& slotId, bool isReward) {
    // AdsMgr reads these by position: the slot id at 0, the reward flag at 1.
    MsgDispatcher::SendMessage(GlobalEventType::Ads_RewardShowFinish, {slotId, isReward});
}

void AdsManager::rewardAdOnShowError(const std::string& slotId, const std::string& /*message*/) {
    // No close follows an error, and the game would wait for it for ever.
    AdsMgr::Instance().CallBack(slotId, false);
}

void AdsManager::interAdOnClose(const std::string& slotId) {
    MsgDispatcher::SendMessage(GlobalEventType::Ads_InterOnClose, {slotId});
    // Fetches the next one for this placement; LoadInterstitialAds skips the request if one is
    // ready already.
    LoadInterstitialAds(slotId);
}

}  // namespace ringside::SdkTools
