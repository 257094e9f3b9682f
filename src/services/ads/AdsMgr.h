#pragma once

#include "framework/bus/MsgDispatcher.h"
#include "services/ads/AdsDefine.h"

#include <map>
#include <string>
#include <vector>

namespace ringside::GameMain {

/// Plays advertisements for the game's features and tells each whether its reward was earned.
class AdsMgr final : public Object, public Listener {
public:
    using PlayOver = Delegate<void(bool)>;

    static AdsMgr& Instance();
    AdsMgr() { Init(); }

    void Init();
    void Dispose();

    /// The callback runs once: inside this call when the placement is not ready, else when the advertisement closes.
    /// A request for a placement that is already playing is dropped.
    void PlayRewardAds(const std::string& id, PlayOver playOverCallBack);
    bool RewardAdsIsReady(const std::string& id);
    void LoadRewardAds(const std::string& id);
    void PlayInsertAds(const std::string& id, PlayOver playOverCallBack);

    /// Completes a pending placement.
    void CallBack(const std::string& slotId, bool isReward);

    /// True while an advertisement is on screen.
    bool IsLookAds() const { return m_IsLookAds; }
    /// Runs the action once the advertisement on screen has closed and its callback has run, or once no
    /// advertisement is on screen any more if that callback shows another.
    void AfterClose(Action action);

private:
    bool AddPending(const std::string& id, PlayOver playOverCallBack);
    void SetLookAds(bool looking);
    void FailToLoad(const std::string& id);

    void Ads_RewardShowFinish(const Args& args);
    void Ads_InterOnClose(const Args& args);
    void Ads_BannerOnClose(const Args& args);

    std::map<std::string, PlayOver> dicAdsCallBack;
    std::vector<Action> m_afterClose;
    bool IsInit = false;
    bool m_IsLookAds = false;
    /// The game time of the last report of a failure to load.
    double loadAdsCDs = 0;
};

}  // namespace ringside::GameMain
