#pragma once

#include "engine/core/Runtime.h"

#include <algorithm>

namespace ringside {

/// Whole seconds from minTime up to, but not including, maxTime.
struct DelayRange {
    int minTime;
    int maxTime;
};

/// The two clocks of any offer: the delay before its bubble comes, and the time for which it stays.
class OfferTiming {
public:
    /// After an advertisement that was not watched to the end, the offer comes back soon.
    static constexpr DelayRange kAfterRefusal{10, 20};
    static constexpr float RightCountDownTime = 20;
    static constexpr float waitTime = 5;

    explicit OfferTiming(DelayRange delays) : delays(delays), rad(Runtime::Current().GameRandom().Fork()) {}

    int NextDelay() { return rad.Next(delays.minTime, delays.maxTime); }

    /// Counts one step of the bubble's stay; true when it is over.
    bool Elapse() { return show && (RightTime += Time::DeltaTime()) > RightCountDownTime; }
    /// A bubble that the player pulls out does not vanish under the finger.
    void PullOut() { RightTime = std::min(RightTime, RightCountDownTime - waitTime); }
    void Hide() {
        show = false;
        RightTime = 0;
    }

    DelayRange delays;
    Random rad;
    bool show = false;
    /// The seconds for which the bubble has been visible.
    float RightTime = 0;
};

}  // namespace ringside
