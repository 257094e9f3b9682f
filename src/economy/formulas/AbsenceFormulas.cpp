/*
 * Turns clock marks into whole seconds away, and those into weighted seconds of income or an
 * average speed.
 */
#include "economy/formulas/AbsenceFormulas.h"

#include "framework/time/TimeUnits.h"

#include <algorithm>

namespace ringside {
namespace {

constexpr int kStarWeight = 10;

}  // namespace

std::int64_t SecondsBetween(double start, double end) {
    // Part seconds are dropped: 1000 to 3999 gives 2.
    return end > start ? static_cast<std::int64_t>(end - start) / kMillisecondsPerSecond : 0;
}

std::int64_t SecondsAway(double mark, double now) {
    return mark == 0 ? 0 : SecondsBetween(mark, now);
}

std::int64_t WeightedSeconds(std::int64_t away, const std::vector<RunningBoost>& boosts) {
    std::int64_t boosted = 0;
    std::int64_t longest = 0;
    for (const RunningBoost& boost : boosts) {
        // A boost counts no longer than the absence. For 100 seconds away, weight 2 for 30 seconds
        // and weight 3 for 50 give 60 + 150, plus 50 plain seconds: 260.
        const std::int64_t ran = std::min(boost.secondsLeft, away);
        boosted += ran * boost.weight;
        longest = std::max(longest, ran);
    }
    return boosted + (away - longest);
}

float StarSeconds(std::int64_t away, std::int64_t starSecondsLeft, float worldMu) {
    if (starSecondsLeft > away) return static_cast<float>(away * kStarWeight);
    return static_cast<float>(starSecondsLeft * kStarWeight) / worldMu;
}

float PartlyBuffedSpeed(std::int64_t away, std::int64_t covered) {
    // Also keeps the division below from dividing by zero.
    if (away == 0) return 1;
    // Of 100 seconds, 40 covered add 3 * 40, so the speed is 220 / 100 = 2.2.
    const std::int64_t extra = (kWorldBuffSpeed - 1) * std::clamp<std::int64_t>(covered, 0, away);
    return static_cast<float>(away + extra) / static_cast<float>(away);
}

}  // namespace ringside
