#pragma once

#include "engine/core/BigInteger.h"

// What the rooms, the bio lab and the elevator move in a second. Amounts are hundredths; whatever has no speed moves
// nothing.
namespace ringside {

/// The seconds that a room's worker takes to make a charge, cut to whole milliseconds; 0 when there are more of
/// them than an int holds.
float RoomWorkSeconds(const BigInteger& charge, const BigInteger& speed);

/// Each of a room's workers makes a charge and then rests.
BigInteger RoomRate(const BigInteger& charge, const BigInteger& speed, float restSeconds, int workers);

/// The lab takes whole seconds to load a charge, and then rests while the boxer fights and returns.
BigInteger BioLabRate(const BigInteger& charge, const BigInteger& loadSpeed, int restSeconds);

/// The elevator's way down the tower and back.
struct PipeTrip {
    int rooms = 0;
    float storeyHeight = 0;
    double moveSpeed = 0;
};

/// The elevator takes whole seconds to load and unload, and makes the trip in between.
BigInteger PipeRate(const BigInteger& load, const BigInteger& loadSpeed, const PipeTrip& trip);

}  // namespace ringside
