#pragma once

#include "engine/core/Routine.h"

#include <map>
#include <string>

namespace ringside {
class Node;
}

namespace ringside::SdkTools {

/// Starts the advertising network, counts what it shows, and turns its closes into messages for AdsMgr.
class AdsManager final : public Object {
public:
    static AdsManager& Instance();
    AdsManager();

    /// Before this, only the two questions about readiness reach the network.
    void Init();
    /// Adds the scripts that keep the analytics and attribution sessions.
    static void AddAdsComponent(Node* go);

    bool IsRewardReady(const std::string& slotId) const;
    void ShowRewardAds(const std::string& slotId);
    void LoadRewardAds(const std::string& slotId) const;

    bool IsInterstitialReady(const std::string& insertId) const;
    void LoadInterstitialAds(const std::string& insertId) const;
    void ShowInterstitialAds(const std::string& insertId);

    void ShowBannerAds(const std::string& bannerId, int positon) const;
    void CloseBannerAds(const std::string& bannerId) const;

    /// Gives the new count of this run's shows of the placement.
    int AddAdsPlayNum(const std::string& slotId, int addNum);
    void AddUpAdsCount(const std::string& slotId) { AddAdsPlayNum(slotId, 1); }
    int GetAdsPlayNum(const std::string& slotId) const;

    /// True while the placements are being checked after start-up.
    bool IsPreLoadAds() const { return m_IsPreLoadAds; }

    static void Log(const std::string& msg);

private:
    void InitAds();
    Routine DelayLoadAds();

    void rewardAdOnShowFinish(const std::string& slotId, bool isReward);
    void rewardAdOnShowError(const std::string& slotId, const std::string& message);
    void interAdOnClose(const std::string& slotId);

    Handle<Node> m_AdsObject;
    bool m_IsInit = false;
    bool m_IsPreLoadAds = false;
    std::map<std::string, int> adsPlayCountDic;
};

}  // namespace ringside::SdkTools
