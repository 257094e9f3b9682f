#pragma once

#include "economy/buffs/BuffData.h"
#include "engine/core/Args.h"

namespace ringside {

/// Whether the shown world's world-wide buff is running.
bool IsWorldBuffActive();
/// Whether that owner stands for the shown world's world-wide buff.
bool IsShownWorldBuff(int owner);

/// Whether the buff that a "Logic_ActiveBuff" announces speeds up whoever owns the taps of `tapOwner`.
bool StartsSpeedUp(const Args& args, int tapOwner);
/// The same for "Logic_UnActiveBuff". A tap's buff that runs out under a world-wide one ends nothing.
bool EndsSpeedUp(const Args& args, int tapOwner);

}  // namespace ringside
