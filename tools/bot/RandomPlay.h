#pragma once

#include "scenario/Playthrough.h"

namespace ringside::Bot {

/// Taps, drags, leaves and restarts at random for that many seconds of play. Throws a PlayFailure when the game
/// reports an error or a wallet goes below 0.
void PlayAtRandom(Playthrough& game, double seconds);

/// Has a sensible player put the club in order, and throws a PlayFailure unless money then comes in by itself.
void RequireIncome(Playthrough& game);

}  // namespace ringside::Bot
