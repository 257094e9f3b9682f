#pragma once

#include <map>

namespace ringside {

/// The game-wide factors that the super employees' skills set.
struct SuperEmployeeFactors {
    /// The seconds of income at which offline earnings stop.
    int OffLineMaxTime = 7200;
    float offLineAddGain = 1;
    /// Scale how long the tower's employees use their skills, and how long they rest.
    float EmployeeSkillTime = 1;
    float EmployeeCdTime = 1;
    /// Added to what a tap in the ring earns.
    float ComboGain = 0;
    float worldMultiple = 1;
    /// By world.
    std::map<int, float> BoxerMultiple{{1, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 1.0f}, {5, 1.0f}};
    /// Scale the strength and the length of the advertisement speed-up.
    float AdsAccelerate = 1;
    float AdsAccelerateTimes = 1;
    /// The seconds of income that every rewarded advertisement pays on top.
    int LookAdsGetGainTimes = 0;
};

}  // namespace ringside
