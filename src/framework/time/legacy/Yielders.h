#pragma once

#include "engine/core/Routine.h"

// Waits for routines. They are plain values, so there is nothing to share or cache.
namespace ringside::GameFramework::Yielders {

inline constexpr ringside::EndOfFrame EndOfFrame{};
/// Physics steps once a frame.
inline constexpr NextFrame FixedUpdate{};

constexpr Seconds GetWaitForSeconds(float seconds) {
    return {seconds};
}

}  // namespace ringside::GameFramework::Yielders
