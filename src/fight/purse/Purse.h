#pragma once

#include "engine/core/BigInteger.h"

namespace ringside {

/// What turns a boxer's power into money.
struct PurseRates {
    /// The running boosts; 1 without any.
    float reward = 1;
    float world = 1;
    /// The share of a purse that one tap earns.
    float tapGain = 0;
};

PurseRates MakePurseRates(float rewardMultiplier, float worldMu, float comboGain, bool hasStar);
/// The rates of the current world at this moment.
PurseRates CurrentPurseRates();

/// What rains down after a win.
BigInteger Prize(const BigInteger& power, const PurseRates& rates);
/// What the banner says: the prize and a bonus for the last streak, which is not what that streak's coins paid.
BigInteger AnnouncedPrize(const BigInteger& power, const PurseRates& rates, int taps);
/// The coin that one tap drops.
BigInteger TapCoin(const BigInteger& power, const PurseRates& rates);

}  // namespace ringside
