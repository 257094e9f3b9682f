#pragma once

#include <cstdint>
#include <vector>

// What an absence is worth. Moments are milliseconds of the game's clock; lengths of time are seconds.
namespace ringside {

/// The whole seconds from one moment to another; 0 when the clock has been set back in between.
std::int64_t SecondsBetween(double start, double end);

/// The same from a saved mark, where a mark of 0 was never set and so counts as no absence.
std::int64_t SecondsAway(double mark, double now);

/// Something that multiplies a world's pace for a while.
struct RunningBoost {
    int weight = 0;
    std::int64_t secondsLeft = 0;
};

/// The seconds of plain income that an absence earns: the weights of the boosts that still run add up, and the time
/// after the last one counts once.
std::int64_t WeightedSeconds(std::int64_t away, const std::vector<RunningBoost>& boosts);

/// The seconds of plain income that the star boxer adds.
float StarSeconds(std::int64_t away, std::int64_t starSecondsLeft, float worldMu);

/// The average speed over an absence of which the world-wide buff covered the first `covered` seconds.
float PartlyBuffedSpeed(std::int64_t away, std::int64_t covered);

/// How much faster a world earns in the player's absence while its world-wide buff runs.
inline constexpr int kWorldBuffSpeed = 4;

}  // namespace ringside
