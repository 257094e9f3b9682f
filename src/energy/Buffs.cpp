/*
 * Tells from the owner in a buff event whether the taps' speed-up starts or ends; an event without
 * an owner does neither.
 */
#include "energy/Buffs.h"

#include "economy/GameManager.h"
#include "economy/buffs/BuffManager.h"

namespace ringside {

bool IsWorldBuffActive() {
    const auto buff = BuffManager::Instance().GetCurrWorldBuff(GameManager::Instance().GetCurMatchId());
    return buff && buff->IsActive();
}

bool IsShownWorldBuff(int owner) {
    // A world-wide buff carries the negated world id as its owner: world 3 is -3.
    return owner == -GameManager::Instance().GetCurMatchId();
}

bool StartsSpeedUp(const Args& args, int tapOwner) {
    const auto owner = args.Find<int>(0);
    return owner && (*owner == tapOwner || IsShownWorldBuff(*owner));
}

bool EndsSpeedUp(const Args& args, int tapOwner) {
    const auto owner = args.Find<int>(0);
    return owner && (*owner == tapOwner ? !IsWorldBuffActive() : IsShownWorldBuff(*owner));
}

}  // namespace ringside
