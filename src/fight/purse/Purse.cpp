/*
 * Turns a boxer's power into money. The current boosts are gathered into a PurseRates first, and
 * the amounts are then computed from that and the power alone.
 */
#include "fight/purse/Purse.h"

#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "framework/util/Money.h"

namespace ringside {
namespace {

constexpr float kBaseTapGain = 0.01f;
constexpr float kStarTapGain = 0.25f;

}  // namespace

PurseRates MakePurseRates(float rewardMultiplier, float worldMu, float comboGain, bool hasStar) {
    // A multiplier of 0 counts as no boost; used as it is, it would wipe out the prize.
    return {.reward = rewardMultiplier != 0 ? rewardMultiplier : 1,
            .world = worldMu,
            .tapGain = comboGain + kBaseTapGain + (hasStar ? kStarTapGain : 0)};
}

PurseRates CurrentPurseRates() {
    const GameManager& economy = GameManager::Instance();
    return MakePurseRates(economy.GetRewardMultly(), economy.WorldMu(economy.GetCurMatchId()),
                          Shared<SuperEmployeeFactors>().ComboGain, economy.GetStarBoxer() > 0);
}

BigInteger Prize(const BigInteger& power, const PurseRates& rates) {
    return Util::MulityWithFloat(power, rates.reward * rates.world);
}

BigInteger AnnouncedPrize(const BigInteger& power, const PurseRates& rates, int taps) {
    // The bonus uses the bare power, without reward or world. With power 1000, reward 2, world
    // 1.5, tapGain 0.01 and 20 taps, it is 3000 + 200 = 3200.
    return Prize(power, rates) + Util::MulityWithFloat(power, rates.tapGain * static_cast<float>(taps));
}

BigInteger TapCoin(const BigInteger& power, const PurseRates& rates) {
    return Util::MulityWithFloat(power, rates.reward * rates.world * rates.tapGain);
}

}  // namespace ringside
