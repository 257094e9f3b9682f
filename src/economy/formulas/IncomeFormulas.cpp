/*
 * Computes throughput as the amount moved in a cycle divided by the cycle's length, returning 0
 * early when a speed is not positive.
 */
#include "economy/formulas/IncomeFormulas.h"

#include "framework/util/Money.h"

#include <algorithm>
#include <limits>

namespace ringside {
namespace {

constexpr int kShortestLabCycle = 1;
constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

float RoomWorkSeconds(const BigInteger& charge, const BigInteger& speed) {
    if (speed <= 0) return 0;
    const BigInteger milliseconds = charge * kMillisecondsPerSecond / speed;
    if (milliseconds > std::numeric_limits<int>::max()) return 0;
    return static_cast<float>(milliseconds.ToInt()) / kMillisecondsPerSecond;
}

BigInteger RoomRate(const BigInteger& charge, const BigInteger& speed, float restSeconds, int workers) {
    if (speed <= 0) return 0;
    const BigInteger cycleMilliseconds{(RoomWorkSeconds(charge, speed) + restSeconds) * kMillisecondsPerSecond};
    // Scaling up before dividing keeps precision, and the floor of 1 prevents division by zero.
    // Charge 500, speed 200 and rest 0.5 make a cycle of 3000 milliseconds: 166 for one worker,
    // 332 for two.
    return charge * kMillisecondsPerSecond / std::max<BigInteger>(cycleMilliseconds, 1) * workers;
}

BigInteger BioLabRate(const BigInteger& charge, const BigInteger& loadSpeed, int restSeconds) {
    if (loadSpeed <= 0) return 0;
    // Charge 500 at speed 200 loads in 2 whole seconds; with a rest of 3 the rate is 500 / 5 =
    // 100.
    return charge / std::max<BigInteger>(charge / loadSpeed + restSeconds, kShortestLabCycle);
}

BigInteger PipeRate(const BigInteger& load, const BigInteger& loadSpeed, const PipeTrip& trip) {
    if (loadSpeed <= 0 || trip.moveSpeed <= 0) return 0;
    // Doubled before the whole division, so load 500 at speed 300 takes 3 seconds for both ends
    // together.
    const float handling = (2 * load / loadSpeed).ToFloat();
    const float distance = static_cast<float>(2 * trip.rooms) * trip.storeyHeight;
    const auto travel = static_cast<float>(distance / trip.moveSpeed);
    // The division counts a cycle of no time as a hundredth of a second.
    return Util::Division(load, handling + travel);
}

}  // namespace ringside
