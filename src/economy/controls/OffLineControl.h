#pragma once

#include "economy/controls/Control.h"

namespace ringside::GameFramework::LogicControl {

/// Settles the time away: a short absence is credited at once, a long one is offered in the offline panel.
class OffLineControl final : public Singleton<OffLineControl, Control> {
public:
    void OnInit() override;

private:
    void GamePause(const Args& arg);
    void OffLineReward();
    /// Pays what the panel has collected.
    void GetOffLineMoney(const Args& arg);
    void WatchAdsGetOfflineReward();
};

}  // namespace ringside::GameFramework::LogicControl
