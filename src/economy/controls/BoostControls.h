#pragma once

#include "economy/controls/Control.h"

namespace ringside::GameFramework::LogicControl {

/// Sells boosts and money packs for diamonds. Whoever asks has tested the diamonds.
class BoostControl final : public Singleton<BoostControl, Control> {
public:
    /// This boost costs nothing as long as none has ever been bought.
    static constexpr int kFreeFirstBoost = 2;

    void OnInit() override;

private:
    void BuyBoost(const Args& arg);
    void BuyMoney(const Args& arg);
};

/// Grants the seconds of the advertisement speed-up, and begins its steps anew every day.
class WatchAdsControl final : public Singleton<WatchAdsControl, Control> {
public:
    void OnInit() override;

private:
    void WatchAds(const Args& arg);
    void WatchAllAds();
    void SuperEmployeeBuff(const Args& arg);
    void EverySec();
};

}  // namespace ringside::GameFramework::LogicControl
