#pragma once

#include "Instrument.h"
#include "Score.h"
#include "Signal.h"

namespace ringside::sounds {

/// Plays and mixes a score. Music comes out as a seamless loop; an effect ends when it has died away.
Stereo Perform(const Score& score, const Instruments& instruments);

}  // namespace ringside::sounds
