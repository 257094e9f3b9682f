#include "economy/formulas/IncomeFormulas.h"

#include "framework/util/Money.h"

#include <algorithm>

namespace ringside {
namespace {

constexpr int kShortestLabCycle = 1;

}  // namespace

BigInteger BioLabRate(const BigInteger& charge, const BigInteger& loadSpeed, int restSeconds) {
    if (loadSpeed <= 0) return 0;
    return charge / std::max<BigInteger>(charge / loadSpeed + restSeconds, kShortestLabCycle);
}

BigInteger PipeRate(const BigInteger& load, const BigInteger& loadSpeed, const PipeTrip& trip) {
    if (loadSpeed <= 0 || trip.moveSpeed <= 0) return 0;
    const float handling = (2 * load / loadSpeed).ToFloat();
    const float distance = static_cast<float>(2 * trip.rooms) * trip.storeyHeight;
    const auto travel = static_cast<float>(distance / trip.moveSpeed);
    // The division counts a cycle of no time as a hundredth of a second.
    return Util::Division(load, handling + travel);
}

}  // namespace ringside
