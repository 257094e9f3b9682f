#pragma once

#include "economy/controls/Control.h"

namespace ringside::GameFramework::LogicControl {

/// Pays the day gift and times the wait for the next, and books what the lucky wheel stops on.
class LuckyWheelControl final : public Singleton<LuckyWheelControl, Control> {
public:
    /// In diamonds.
    static constexpr int dayGift = 20;
    /// This prize pays the pot; all others fill it.
    static constexpr int kPotPrize = 1004;

    void OnInit() override;
    void OnDispose() override;

private:
    void GetDayGift();
    void GetLuckyWheelItem(const Args& arg);
    void CountDownDayGift();

    int timerId = 0;
};

}  // namespace ringside::GameFramework::LogicControl
