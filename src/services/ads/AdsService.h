#pragma once

#include "engine/core/Delegate.h"

#include <string>
#include <string_view>

namespace ringside::SdkTools {

/// An advertising network. It keeps rewarded placements loaded by itself, and answers in a later frame than the call.
class AdsService {
public:
    using Id = const std::string&;
    using Message = const std::string&;

    /// The network that was provided to the Runtime, or else LocalAds.
    static AdsService& Current();
    virtual ~AdsService() = default;

    /// `hostObject` names the node that belongs to the network for all later calls.
    virtual void Init(const std::string& hostObject, std::string_view publisherId, std::string_view appKey) = 0;
    virtual void SetConversionData(const std::string& data) = 0;

    virtual void LoadReward(Id id) = 0;
    virtual bool IsRewardReady(Id id) const = 0;
    virtual void PlayReward(Id id) = 0;
    Event<Id> rewardLoadSuccess;
    Event<Id, Message> rewardLoadError;
    Event<Id> rewardShowStart;
    /// With whether the reward was earned.
    Event<Id, bool> rewardShowFinish;
    Event<Id, Message> rewardShowError;

    virtual void LoadInterstitial(Id id) = 0;
    virtual bool IsInterstitialReady(Id id) const = 0;
    virtual void ShowInterstitial(Id id) = 0;
    Event<Id> interLoadSuccess;
    Event<Id, Message> interLoadError;
    Event<Id> interClose;
    Event<Id> interClicked;

    virtual void ShowBanner(Id id, int position) = 0;
    virtual void DestroyBanner(Id id) = 0;
    Event<Id> bannerLoadSuccess;
    Event<Id, Message> bannerLoadError;
    Event<Id> bannerClicked;
    Event<Id> bannerClose;
};

}  // namespace ringside::SdkTools
