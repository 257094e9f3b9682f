#pragma once

#include "engine/core/Routine.h"
#include "services/ads/AdsService.h"

namespace ringside {
class Node;
}

namespace ringside::SdkTools {

/// Stands in for an advertising network: it shows a card for a made-up product while game time stands still.
/// The reward is earned when the count-down ends; the close button or the back key gives it up.
class LocalAds final : public Object, public AdsService {
public:
    static constexpr int kCountDownSeconds = 3;

    /// The stand-in that is in use. Throws if another network was provided.
    static LocalAds& Instance();
    LocalAds();

    // Switches for tests.
    bool isReady = true;
    bool failsToShow = false;

    void Init(const std::string&, std::string_view, std::string_view) override {}
    void SetConversionData(const std::string&) override {}

    void LoadReward(Id id) override { StartRoutine(Load(id, true)); }
    bool IsRewardReady(Id) const override { return isReady; }
    void PlayReward(Id id) override { StartRoutine(ShowRewarded(id)); }

    void LoadInterstitial(Id id) override { StartRoutine(Load(id, false)); }
    bool IsInterstitialReady(Id) const override { return isReady; }
    void ShowInterstitial(Id id) override { StartRoutine(ShowPlain(id)); }

    /// The game has no room for a banner, so none ever loads.
    void ShowBanner(Id id, int /*position*/) override { StartRoutine(RefuseBanner(id)); }
    void DestroyBanner(Id) override {}

private:
    Routine Load(std::string id, bool rewarded);
    Routine RefuseBanner(std::string id);
    Routine ShowRewarded(std::string id);
    Routine ShowPlain(std::string id);

    bool OpenCard();
    Routine WatchCard();
    void Dismiss() { m_dismissed = true; }
    void TakeBackKey();

    Handle<Node> m_card;
    bool m_dismissed = false;
    int m_cardsShown = 0;
};

}  // namespace ringside::SdkTools
